// What every page shares: keeping the site for offline use, and the notice
// with which a page says that its program has ended (a page cannot close
// its own tab) and offers to start it again.
"use strict";

const WebShell = {
  // The service worker keeps every file of the site for offline use. It
  // needs http(s); a page opened from disk (file://) runs without it. It is
  // registered once the page has loaded and the browser is idle, so that
  // storing the site does not slow the program's start.
  KeepForOffline(serviceWorkerUrl) {
    if (!("serviceWorker" in navigator) || !location.protocol.startsWith("http")) {
      return;
    }
    const register = () => navigator.serviceWorker.register(serviceWorkerUrl).catch(() => {});
    const whenIdle = () => (window.requestIdleCallback ?? setTimeout)(register, { timeout: 2000 });
    if (document.readyState === "complete") {
      whenIdle();
    } else {
      window.addEventListener("load", whenIdle, { once: true });
    }
  },

  // Shows the element `notice` (with its button) and calls `restart` when
  // the button is pressed; the button takes the focus so that Enter or a
  // tap starts the program again.
  ShowEnded(notice, restart) {
    const button = notice.querySelector("button");
    notice.hidden = false;
    button.onclick = () => {
      notice.hidden = true;
      restart();
    };
    button.focus();
  },
};
