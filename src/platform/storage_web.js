// The data folder in a browser: the files live in memory while the game runs, and IndexedDB keeps them between visits.
// Before the game starts, every stored file is read into the folder. At the start of each frame, and when the page is
// hidden, what changed goes to the database in one transaction: every changed file whole, or none of them. One
// transaction is in flight at a time; what changes meanwhile goes with the next.
var fennickStore = (() => {
  const folder = "/fennick";
  const databaseName = "fennick";
  const tableName = "files";
  // The log is rewritten line by line as the game runs; keeping it would store it again with each line.
  const unkept = new Set(["fennick.log", "fennick.log.1"]);

  let database = null;
  // What the database holds, by path in the folder.
  const stored = new Map();
  // What each file's stat said when its bytes were last compared with the stored ones, and when that was.
  const looked = new Map();
  // Bytes that differ from the stored ones; null for a file that is gone.
  const changed = new Map();
  let writing = false;
  let again = false;
  let failing = false;
  // Lines for the game's log, taken by the game at its next frame: "E" or "I", then the text.
  const messages = [];

  const sameBytes = (a, b) => {
    if (!a || !b || a.length !== b.length) return false;
    for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  };

  const describe = (error) => (error ? `${error.name}: ${error.message}` : "no reason given");

  const listFiles = (path, prefix, found) => {
    for (const name of FS.readdir(path)) {
      if (name === "." || name === "..") continue;
      const stat = FS.lstat(`${path}/${name}`);
      if (FS.isDir(stat.mode)) listFiles(`${path}/${name}`, `${prefix}${name}/`, found);
      else if (FS.isFile(stat.mode) && !unkept.has(prefix + name)) found.set(prefix + name, stat);
    }
    return found;
  };

  const look = () => {
    const now = Date.now();
    const present = FS.analyzePath(folder).exists ? listFiles(folder, "", new Map()) : new Map();
    for (const [path, stat] of present) {
      const mark = `${stat.ino} ${stat.mtime.getTime()} ${stat.size}`;
      const last = looked.get(path);
      // A file written in the same millisecond as the last look may have changed since without a new time.
      if (last && last.mark === mark && last.at > stat.mtime.getTime()) continue;
      looked.set(path, { mark, at: now });
      const bytes = FS.readFile(`${folder}/${path}`);
      if (sameBytes(bytes, stored.get(path))) changed.delete(path);
      else changed.set(path, bytes);
    }
    for (const path of looked.keys()) if (!present.has(path)) looked.delete(path);
    for (const path of stored.keys()) if (!present.has(path)) changed.set(path, null);
    for (const path of changed.keys()) if (!present.has(path) && !stored.has(path)) changed.delete(path);
  };

  const fail = (error) => {
    writing = false;
    again = false;
    if (!failing) messages.push(`EThe browser's storage refuses the save (${describe(error)}); play goes on`);
    failing = true;
  };

  const flush = () => {
    // After a crash the folder may hold half a change; the database keeps the last whole one.
    if (!database || ABORT) return;
    if (writing) {
      again = true;
      return;
    }
    let transaction;
    let batch;
    try {
      look();
      if (!changed.size) return;
      batch = new Map(changed);
      writing = true;
      transaction = database.transaction(tableName, "readwrite");
      const table = transaction.objectStore(tableName);
      for (const [path, bytes] of batch) bytes ? table.put(bytes, path) : table.delete(path);
    } catch (error) {
      transaction?.abort();
      fail(error);
      return;
    }
    transaction.onabort = () => fail(transaction.error);
    transaction.oncomplete = () => {
      for (const [path, bytes] of batch) {
        bytes ? stored.set(path, bytes) : stored.delete(path);
        if (changed.get(path) === bytes) changed.delete(path);
        // Read it again at the next look: it may have gone back to the bytes that were stored before.
        looked.delete(path);
      }
      writing = false;
      if (failing) messages.push("IThe save is being written again");
      failing = false;
      if (again) {
        again = false;
        flush();
      }
    };
  };

  // A name that the game could not have written is left in the database and out of the folder.
  const isOurs = (path, bytes) =>
    typeof path === "string" && bytes instanceof Uint8Array && !path.startsWith("/") &&
    !path.split("/").some((part) => part === "" || part === "." || part === "..");

  // Everything stored, read while the game's code downloads: the database and what it holds, or why there is none.
  const reading = new Promise((resolve) => {
    const refused = (error) => resolve({ error });
    try {
      const request = indexedDB.open(databaseName, 1);
      request.onupgradeneeded = () => request.result.createObjectStore(tableName);
      request.onerror = (event) => {
        event.preventDefault();
        refused(request.error);
      };
      request.onsuccess = () => {
        try {
          const opened = request.result;
          const transaction = opened.transaction(tableName, "readonly");
          const table = transaction.objectStore(tableName);
          const paths = table.getAllKeys();
          const files = table.getAll();
          transaction.onabort = () => refused(transaction.error);
          transaction.oncomplete = () => resolve({ opened, paths: paths.result, files: files.result });
        } catch (error) {
          refused(error);
        }
      };
    } catch (error) {
      refused(error);
    }
  });

  // Fills the folder with what was read, before the game starts.
  const fill = ({ opened, paths, files, error }) => {
    FS.mkdirTree(folder);
    if (!opened) {
      messages.push(`EThe browser refuses to keep the save (${describe(error)}); this run's progress will not be kept`);
      return;
    }
    paths.forEach((path, i) => {
      const bytes = files[i];
      if (!isOurs(path, bytes)) return;
      const file = `${folder}/${path}`;
      try {
        FS.mkdirTree(file.slice(0, file.lastIndexOf("/")));
        FS.writeFile(file, bytes);
        stored.set(path, bytes);
      } catch {
        // A file where a folder of the same name is: the folder was stored too, and the game cannot have made both.
      }
    });
    database = opened;
  };

  Module["preRun"] = [].concat(Module["preRun"] || [], () => {
    addRunDependency("fennickStore");
    reading.then(fill).finally(() => removeRunDependency("fennickStore"));
  });
  if (typeof document !== "undefined") {
    // The page may never come back: a phone's browser can end a hidden page without telling it. The game writes what
    // its pause changes in handlers of its own, which may come after this one.
    const onHide = () => {
      flush();
      setTimeout(flush);
    };
    document.addEventListener("visibilitychange", () => {
      if (document.visibilityState === "hidden") onHide();
    });
    addEventListener("pagehide", onHide);
  }

  return { folder, flush, messages };
})();
