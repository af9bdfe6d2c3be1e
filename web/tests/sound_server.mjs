// A PulseAudio server of the test's own with a null sink: a browser given
// its PULSE_SERVER has a sound device to play to on a machine without one
// (Firefox keeps an AudioContext suspended when there is none).
import { spawn } from "node:child_process";
import { mkdtemp, rm, stat } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";

// Resolves with { server (for PULSE_SERVER), close() }.
export async function StartSoundServer() {
  const folder = await mkdtemp(path.join(tmpdir(), "pulse-"));
  const socket = path.join(folder, "native");
  const pulse = spawn(
    "pulseaudio",
    [
      "--daemonize=no",
      "--exit-idle-time=-1",
      "--disallow-exit",
      "--system=false",
      "--use-pid-file=false",
      "-n", // none of the machine's configuration
      "--load=module-null-sink sink_name=silence",
      `--load=module-native-protocol-unix socket=${socket} auth-anonymous=1`,
    ],
    { stdio: "ignore", env: { ...process.env, XDG_RUNTIME_DIR: folder, HOME: folder, PULSE_RUNTIME_PATH: folder } },
  );
  const ended = new Promise((resolve) => pulse.once("exit", resolve));
  const close = async () => {
    pulse.kill();
    await ended;
    await rm(folder, { recursive: true, force: true });
  };
  const deadline = Date.now() + 20000;
  while (!(await stat(socket).catch(() => null))) {
    if (pulse.exitCode !== null || Date.now() > deadline) {
      await close();
      throw new Error("pulseaudio did not start");
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return { server: `unix:${socket}`, close };
}
