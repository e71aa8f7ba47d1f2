// The page around the game: it fetches the code and the content with a progress bar, hands them to the game, and keeps
// the browser's own gestures off it. The game itself draws into #canvas.
"use strict";

(() => {
  const progress = document.getElementById("progress");
  const status = document.getElementById("status");
  const loading = document.getElementById("loading");

  // The browser's zoom, long-press menu, text selection and scrolling never reach the page.
  const refuse = (event) => event.preventDefault();
  for (const name of ["contextmenu", "gesturestart", "dblclick", "selectstart", "dragstart"]) {
    document.addEventListener(name, refuse);
  }
  document.addEventListener("touchmove", refuse, { passive: false });

  // From the first touch, fullscreen and a landscape lock where the browser allows; either may be refused.
  let asked = false;
  const askForTheScreen = () => {
    if (asked) return;
    asked = true;
    const root = document.documentElement;
    const lock = () => screen.orientation?.lock?.("landscape").catch(() => {});
    if (!document.fullscreenElement && root.requestFullscreen) {
      root.requestFullscreen({ navigationUI: "hide" }).then(lock, lock);
    } else {
      lock();
    }
  };
  for (const name of ["touchend", "pointerup", "keydown"]) {
    document.addEventListener(name, askForTheScreen, { capture: true, passive: true });
  }

  const total = Object.values(fennickFiles).reduce((sum, file) => sum + file.size, 0);
  let received = 0;
  const show = () => { progress.style.width = `${Math.min(100, (100 * received) / total).toFixed(1)}%`; };

  /** The bytes of one of the page's files, counted into the bar as they come. */
  async function download(file) {
    const answer = await fetch(file.name);
    if (!answer.ok) throw new Error(`${file.name}: ${answer.status} ${answer.statusText}`);
    const reader = answer.body.getReader();
    const bytes = new Uint8Array(file.size);
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      if (length + value.length > bytes.length) throw new Error(`${file.name} is larger than it was built`);
      bytes.set(value, length);
      length += value.length;
      received += value.length;
      show();
    }
    if (length !== bytes.length) throw new Error(`${file.name} is shorter than it was built`);
    return bytes.buffer;
  }

  function fail(error) {
    status.textContent = "Fennick could not load. Check the connection and reload the page.";
    progress.parentElement.style.visibility = "hidden";
    console.error(`Fennick could not load: ${error.message ?? error}`);
  }

  Promise.all([download(fennickFiles.wasm), download(fennickFiles.data), download(fennickFiles.js)]).then(
    ([wasm, data]) => {
      status.textContent = "Starting";
      window.Module = {
        canvas: document.getElementById("canvas"),
        arguments: [],
        locateFile: (name) => (name.endsWith(".wasm") ? fennickFiles.wasm.name : name.endsWith(".data") ? fennickFiles.data.name : name),
        instantiateWasm(imports, ready) {
          WebAssembly.instantiate(wasm, imports).then((made) => ready(made.instance, made.module), fail);
          return {};
        },
        getPreloadedPackage: () => data,
        // The game's first frame covers the card.
        postRun: [() => requestAnimationFrame(() => requestAnimationFrame(() => loading.classList.add("done")))],
        onAbort: (what) => fail(new Error(what)),
        // The game ends only when it cannot start, such as without WebGL 2; it has said why in the console.
        onExit: (code) => code && fail(new Error(`the game stopped with ${code}`)),
      };
      const script = document.createElement("script");
      script.src = fennickFiles.js.name;
      script.onerror = () => fail(new Error(`${fennickFiles.js.name} did not load`));
      document.body.appendChild(script);
    },
    fail,
  );
})();
