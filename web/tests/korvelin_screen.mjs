// Reads Korvelin's canvas back into the 80 x 25 characters, colours and
// cursor it shows, with the window tests' korvelin_screenshot_text (built
// for node), and compares them with the expected screen files that the
// window's and the terminal's tests use, reached by the keys that
// sessions.tsv beside them gives.
import { execFile } from "node:child_process";
import { mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { promisify } from "node:util";

import { ReadTable } from "./tables.mjs";

const screenshotText = process.env.KORVELIN_SCREENSHOT_TEXT;
const screens = process.env.KORVELIN_SCREENS;

// The rows of sessions.tsv: a screen file, where it leaves the cursor
// ("ROW COLUMN"), and the keys typed from the start to reach it ("/" for
// each Enter). Read when first needed.
let sessions;
function Sessions() {
  sessions ??= ReadTable(path.join(screens, "sessions.tsv"), 4).map(([file, row, column, keys]) => ({
    file,
    cursor: `${row} ${column}`,
    keys,
  }));
  return sessions;
}

function SessionRow(name) {
  const row = Sessions().find((session) => session.file === name);
  if (!row) {
    throw new Error(`no row for ${name} in sessions.tsv`);
  }
  return row;
}

// Where the screen file `name` leaves the cursor, as "ROW COLUMN".
export const CursorOf = (name) => SessionRow(name).cursor;

// The prompt the screen `name` waits at: its cursor's row up to the
// cursor, blanks included, which an entry typed there follows.
export async function PromptOf(name) {
  const [row, column] = CursorOf(name).split(" ").map(Number);
  return (await ExpectedScreen(name))[row - 1].padEnd(column - 1);
}

// Pictures of the canvas's 640 x 400 pixels as binary PPM files: a burst
// of five, 80 ms apart, so that the cursor's blink (about a quarter second
// shown, a quarter hidden) is shown in at least one of them.
async function CanvasPictures(page) {
  const pictures = await page.$eval("#screen", async (canvas) => {
    // The canvas takes the screen's size when the program starts: until
    // then a picture of it is no screen at all.
    const deadline = Date.now() + 10000;
    while ((canvas.width !== 640 || canvas.height !== 400) && Date.now() < deadline) {
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
    const taken = [];
    for (let i = 0; i < 5; ++i) {
      const rgba = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
      let bytes = "";
      for (let p = 0; p < rgba.length; p += 4) {
        bytes += String.fromCharCode(rgba[p], rgba[p + 1], rgba[p + 2]);
      }
      taken.push(btoa(bytes));
      await new Promise((resolve) => setTimeout(resolve, 80));
    }
    return taken;
  });
  const header = Buffer.from("P6\n640 400\n255\n");
  return pictures.map((rgb) => Buffer.concat([header, Buffer.from(rgb, "base64")]));
}

const runFile = promisify(execFile);
// The tool as older Emscripten releases build it fails when node's own
// fetch is on: off where node can turn it off (newer node always has it).
const nodeFlags = process.allowedNodeEnvironmentFlags.has("--no-experimental-fetch") ? ["--no-experimental-fetch"] : [];

// What korvelin_screenshot_text prints for `file` in `mode`. It runs in a
// child process: built as a command for node, it ends the process it runs
// in when it is done. A picture with cells it cannot match still prints
// (status 2).
async function Read(file, mode) {
  try {
    const { stdout } = await runFile(process.execPath, [...nodeFlags, screenshotText, mode, file]);
    return stdout.replace(/\n$/, "");
  } catch (error) {
    if (error.code === 2) {
      return error.stdout.replace(/\n$/, "");
    }
    throw error;
  }
}

// Readings { text, attributes, cursor } of a burst of pictures of the
// canvas: 25 lines each (trailing blanks dropped from the text), and "ROW
// COLUMN" or "none". Attributes and cursor are read only for pictures whose
// text `wanted` accepts.
async function ReadScreens(page, wanted) {
  const folder = await mkdtemp(path.join(tmpdir(), "korvelin-screen-"));
  try {
    const readings = [];
    const pictures = await CanvasPictures(page);
    for (const [index, picture] of pictures.entries()) {
      const file = path.join(folder, `screen-${index}.ppm`);
      await writeFile(file, picture);
      const text = (await Read(file, "--text"))
        .split("\n")
        .slice(0, 25)
        .map((line) => line.trimEnd());
      const reading = { text, attributes: [], cursor: "none" };
      readings.push(reading);
      if (!wanted(text)) {
        break; // the screen is not there yet: no need to read the others
      }
      reading.cursor = (await Read(file, "--cursor")).trim();
      if (reading.cursor !== "none") {
        reading.attributes = (await Read(file, "--attributes")).split("\n").slice(0, 25);
        break;
      }
    }
    return readings;
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

// The expected screen: the file's 25 lines, every character bright white on
// blue ("1F"), every blank a blue blank ("1?"), and the cursor's cell "1F"
// (its underline) when the cursor is in its shown phase.
export async function ExpectedScreen(name) {
  const file = path.isAbsolute(name) ? name : path.join(screens, name);
  return (await readFile(file, "utf8")).split("\n").slice(0, 25);
}

function ExpectedAttributes(lines, cursor) {
  const [row, column] = cursor.split(" ").map(Number);
  return lines.map((line, index) => {
    let attributes = "";
    for (let i = 0; i < 80; ++i) {
      const blank = (line[i] ?? " ") === " " && !(index + 1 === row && i + 1 === column);
      attributes += blank ? "1?" : "1F";
    }
    return attributes;
  });
}

// Waits (up to 30 s, for a loaded machine) until the canvas shows the
// screen of the file `name` (or the given lines) with the cursor at "ROW
// COLUMN" (for a file, where sessions.tsv has it unless given); the cursor
// blinks, so the canvas is read again until it is seen. Throws with the last
// reading when it never does.
export async function ExpectScreen(page, name, cursor = CursorOf(name), timeout = 30000) {
  const lines = Array.isArray(name) ? name : await ExpectedScreen(name);
  const attributes = ExpectedAttributes(lines, cursor);
  const deadline = Date.now() + timeout;
  const sameText = (text) => text.every((line, i) => line === lines[i].trimEnd());
  let seen;
  let cursorSeen = "none";
  while (Date.now() < deadline) {
    for (seen of await ReadScreens(page, sameText)) {
      if (seen.cursor !== "none") {
        cursorSeen = seen.cursor;
      }
      if (sameText(seen.text) && seen.cursor === cursor && seen.attributes.every((a, i) => a === attributes[i])) {
        return;
      }
    }
  }
  throw new Error(
    `the canvas does not show ${Array.isArray(name) ? "the expected screen" : name} with the cursor at ${cursor}` +
      ` (cursor last seen at ${cursorSeen}); it shows:\n${seen.text.join("\n")}`,
  );
}

// Types a line as real key events: each character, then Enter.
export async function TypeLine(page, text) {
  if (text) {
    await page.keyboard.type(text, { delay: 10 });
  }
  await page.keyboard.press("Enter");
}

// Goes to the screen `name` by the keys of sessions.tsv: from the
// introduction, or from the screen `from` already shown, each screen on the
// way in turn, its lines typed with TypeLine, then awaited.
export async function WalkTo(page, name, from) {
  const target = SessionRow(name);
  let typed = from ? SessionRow(from).keys : "";
  const steps = Sessions()
    .slice(0, Sessions().indexOf(target) + 1)
    .filter((step) => target.keys.startsWith(step.keys) && (!from || step.keys.length > typed.length));
  for (const step of steps) {
    for (const line of step.keys.slice(typed.length).split("/").slice(0, -1)) {
      await TypeLine(page, line);
    }
    typed = step.keys;
    await ExpectScreen(page, step.file);
  }
}
