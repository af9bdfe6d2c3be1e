// The worked examples and refusals of Tessaly's model tests
// (form/model/tests/*.tsv, found through TESSALY_MODEL_TABLES), which the
// page tests check in the browser too.
import path from "node:path";

import { ReadTable } from "./tables.mjs";

const tables = process.env.TESSALY_MODEL_TABLES;

// The seven read-outs in the order of the worked examples' columns.
export const readOuts = [
  "txt_XSwSet",
  "txt_SigSwSet",
  "txt_MtrFsGm",
  "txt_FsMtrFfTube",
  "txt_Retma65",
  "txt_MtrRejVal",
  "txt_MtrUMhoMult",
];

// A factory-fresh Gm as typed, and the read-outs START shows for it.
export const workedExamples = ReadTable(path.join(tables, "worked_examples.tsv"), 8).map(([entry, ...expected]) => ({
  entry,
  expected,
}));

// The box, the locale, the text typed, the message, the text left in the box.
export const refusals = ReadTable(path.join(tables, "refusals.tsv"), 5).map(([box, locale, text, message, left]) => ({
  box,
  locale,
  text,
  message,
  left,
}));

// The read-outs of the worked example for `entry`, or the one named `name`.
export function readOutsFor(entry) {
  const example = workedExamples.find((row) => row.entry === entry);
  if (!example) {
    throw new Error(`no worked example for "${entry}"`);
  }
  return example.expected;
}
export const readOutFor = (entry, name) => readOutsFor(entry)[readOuts.indexOf(name)];
