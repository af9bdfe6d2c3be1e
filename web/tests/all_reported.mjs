// A reporter for node's test runner that fails the run when the test
// process ends before its tests have reported: a tool or helper that ends
// the process (process.exit, an Emscripten program's exit) would otherwise
// leave a file that "passes" with none of its tests run. CTest runs every
// web/tests/*.test.mjs with it:
//   node --test-reporter=tap --test-reporter-destination=stdout
//        --test-reporter=./web/tests/all_reported.mjs --test-reporter-destination=stderr FILE
const declared = new Set();
const reported = new Set();
let summarised = false;

process.on("exit", () => {
  const missing = [...declared].filter((name) => !reported.has(name));
  if (!summarised || missing.length > 0) {
    process.stderr.write(
      `The test process ended before its tests reported${missing.length ? `: ${missing.join("; ")}` : ""}\n`,
    );
    process.exitCode = 1;
  }
});

// A reporter must be a generator; this one prints nothing of its own.
// eslint-disable-next-line require-yield
export default async function* AllReported(source) {
  for await (const event of source) {
    const { type, data } = event;
    if (type === "test:enqueue") {
      declared.add(data.name);
    } else if (type === "test:pass" || type === "test:fail") {
      reported.add(data.name);
    } else if (type === "test:plan" && data.nesting === 0) {
      summarised = true;
    }
  }
}
