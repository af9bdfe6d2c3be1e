// Lint rules for the pages' scripts, the browser tests and the tools around
// them (`npm run lint`, and CTest's web_js_lint): ESLint's recommended set,
// with the globals each kind of file sees.
import js from "@eslint/js";
import globals from "globals";

// What the pages' scripts define for one another and for the page's own
// inline script: the shell, each program's page, and the programs'
// factories made by Emscripten.
const pageGlobals = {
  WebShell: "readonly",
  KorvelinPage: "readonly",
  TessalyPage: "readonly",
  createKorvelin: "readonly",
  createTessaly: "readonly",
};

export default [
  { ignores: ["build/**", "node_modules/**"] },
  js.configs.recommended,
  {
    // The pages' own scripts: classic scripts inlined into one page. Each
    // defines one of the page globals above (`/* exported */`).
    files: ["web/shell/*.js", "console/web/page/*.js", "form/web/page/*.js"],
    languageOptions: { sourceType: "script", globals: { ...globals.browser, ...pageGlobals } },
    rules: { "no-redeclare": ["error", { builtinGlobals: false }] },
  },
  {
    // Node's side of the tests and tools; the functions they hand to a
    // browser run inside a page and see its globals (axe: axe-core).
    files: ["**/*.mjs"],
    languageOptions: {
      sourceType: "module",
      globals: { ...globals.node, ...globals.browser, ...pageGlobals, axe: "readonly" },
    },
  },
  {
    rules: { "no-unused-vars": ["error", { argsIgnorePattern: "^_", caughtErrors: "none" }] },
  },
];
