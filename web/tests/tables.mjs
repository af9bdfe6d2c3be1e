// Reads the tables of cases that the page tests share with the native
// tests (tests/screens/sessions.tsv, form/model/tests/*.tsv): one row a
// line, fields separated by a tab, empty lines and lines starting with #
// left out.
import { readFileSync } from "node:fs";

// The rows of `file`, each padded with empty fields to `fields`.
export function ReadTable(file, fields) {
  return readFileSync(file, "utf8")
    .split("\n")
    .filter((line) => line !== "" && !line.startsWith("#"))
    .map((line) => {
      const row = line.split("\t");
      while (row.length < fields) {
        row.push("");
      }
      return row;
    });
}
