// The reporter all_reported.mjs fails a test file whose process ends before
// its tests have reported, and passes it when they all have.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import { test } from "node:test";

const here = (name) => fileURLToPath(new URL(name, import.meta.url));

function RunGuarded(environment) {
  // Run as CTest runs it, not as a child of this runner (which would make
  // it report in the runner's own format).
  const env = { ...process.env, ...environment };
  delete env.NODE_TEST_CONTEXT;
  return spawnSync(
    process.execPath,
    [
      "--test-reporter=tap",
      "--test-reporter-destination=stdout",
      `--test-reporter=${here("all_reported.mjs")}`,
      "--test-reporter-destination=stderr",
      here("fixtures/ends_early.mjs"),
    ],
    { encoding: "utf8", env },
  );
}

test("a file that ends early fails, one that runs to the end passes", () => {
  const early = RunGuarded({});
  assert.equal(early.status, 1, early.stdout + early.stderr);
  assert.match(early.stderr, /ended before its tests reported: second ends the process; third/);
  const whole = RunGuarded({ RUN_TO_THE_END: "1" });
  assert.equal(whole.status, 0, whole.stdout + whole.stderr);
  assert.match(whole.stdout, /pass 3/);
});
