// Scripts that a page must run before its own, for browsers whose driver
// cannot add them (WebKit over WebDriver): the page is asked for with
// ?before-load=KEY, and the test server puts the scripts registered under
// KEY at the top of its HTML.
const scripts = new Map();

// Registers the scripts (texts) and returns the key for the page's address.
export function RegisterBeforeLoad(texts) {
  const key = String(scripts.size + 1);
  scripts.set(key, texts.map((text) => `(() => { ${text}; })();`).join("\n"));
  return key;
}

// The script element for a request's address, or "" when it asks for none.
export function BeforeLoadElement(requestUrl) {
  const key = new URL(requestUrl, "http://127.0.0.1").searchParams.get("before-load");
  const script = key && scripts.get(key);
  return script ? `<script>\n${script}\n</script>\n` : "";
}
