// The page around TUNEX: the canvas and its scaling, the keyboard, the input
// queue the program polls, sound, the printer pane, the data file in the
// browser's storage and the example resonators that may replace it, and the
// ended state. The program calls the methods of Module.tunexPage
// (platform/web/page_bridge.cpp); everything it computes or draws comes from
// the program itself, and the figures it shares with the program (the object
// TUNEX, the examples among them) from the program's headers through
// tunex-constants.js.
'use strict';

(function () {
  const WIDTH = TUNEX.screen.width;
  const HEIGHT = TUNEX.screen.height;
  const DATA_FILE = TUNEX.files.data;
  const PRINTOUT_FILE = TUNEX.files.printout;
  const MODIFIER = TUNEX.modifier;
  const STATUS = TUNEX.exitStatus;
  const MS_PER_SECOND = 1000;
  const FORM_FEED = 0x0c;
  const CARRIAGE_RETURN = 0x0d;

  const canvas = document.getElementById('screen');
  const frame = document.getElementById('frame');
  const context = canvas.getContext('2d');
  const ended = document.getElementById('ended');
  const endedText = document.getElementById('ended-text');
  const restart = document.getElementById('restart');
  const notice = document.getElementById('notice');
  const sheets = document.getElementById('sheets');
  const openButton = document.getElementById('open-dat');
  const openFile = document.getElementById('open-file');
  const exampleChoice = document.getElementById('load-example');
  const downloadPrn = document.getElementById('download-prn');
  const printButton = document.getElementById('print');

  const queue = [];
  let wake = null;
  let running = false;
  // From the page's start, and from a click on "Start TUNEX again", until
  // the program runs: it is about to read its data file.
  let starting = true;
  let noStorage = '';
  let exampleNotice = null;
  let storageFolder = TUNEX.files.folder;
  let audio = null;
  const printed = [];
  let sheet = null;

  // The notice may take more lines or fewer: the picture is fitted again.
  function say(text) {
    notice.textContent = text;
    fit();
  }

  // The data file may be replaced only while the program neither runs nor
  // is about to read it, since F7 would overwrite it.
  function mayReplaceDataFile() { return !running && !starting; }
  const END_FIRST = 'TUNEX is running: end it first (F7 saves and ends), since F7 would ' +
                    'overwrite ' + DATA_FILE + '.';
  function enableDataFileControls(on) {
    for (const control of [openButton, exampleChoice]) {
      control.disabled = !on;
      control.title = on ? '' : END_FIRST;
    }
  }

  // The largest whole multiple of the raster, in device pixels, that fits.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const stage = document.getElementById('stage');
    const full = document.fullscreenElement === frame;
    const below = full ? 0 : document.getElementById('help').offsetHeight +
                             document.getElementById('controls').offsetHeight + 40;
    const roomWidth = (full ? window.innerWidth : stage.clientWidth) * ratio;
    const roomHeight = (window.innerHeight - below) * ratio;
    const scale = Math.max(1, Math.floor(Math.min(roomWidth / WIDTH, roomHeight / HEIGHT)));
    canvas.style.width = (scale * WIDTH / ratio) + 'px';
    canvas.style.height = (scale * HEIGHT / ratio) + 'px';
  }

  function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  function two(n) { return String(n).padStart(2, '0'); }
  function shotName() {
    const t = new Date();
    return 'tunex-' + t.getFullYear() + two(t.getMonth() + 1) + two(t.getDate()) + '-' +
           two(t.getHours()) + two(t.getMinutes()) + two(t.getSeconds()) + '.png';
  }

  function savePng() { canvas.toBlob(blob => { if (blob) download(blob, shotName()); }, 'image/png'); }

  // Browsers let a page make sound only after the user has pressed a key.
  // The sound device is opened a moment after the first key, so that its
  // start-up does not delay that key's frame, and it rests between beeps,
  // since a running one costs processor time even in silence.
  let audioPending = false;
  let audioRest = null;
  const AUDIO_START_DELAY_MS = 250;
  const AUDIO_REST_DELAY_MS = 500;

  function startAudioSoon() {
    if (audio || audioPending) return;
    audioPending = true;
    setTimeout(() => {
      const Context = window.AudioContext || window.webkitAudioContext;
      try { audio = Context ? new Context() : null; } catch (e) { audio = null; }
      if (audio) audio.suspend();
    }, AUDIO_START_DELAY_MS);
  }

  function beep() {
    if (!audio) return;
    clearTimeout(audioRest);
    audio.resume().then(() => {
      const start = audio.currentTime;
      const length = TUNEX.tone.ms / MS_PER_SECOND;
      const ramp = TUNEX.tone.rampMs / MS_PER_SECOND;
      const volume = TUNEX.tone.volume;
      const tone = audio.createOscillator();
      const gain = audio.createGain();
      tone.frequency.value = TUNEX.tone.hz;
      gain.gain.setValueAtTime(0, start);
      gain.gain.linearRampToValueAtTime(volume, start + ramp);
      gain.gain.setValueAtTime(volume, start + length - ramp);
      gain.gain.linearRampToValueAtTime(0, start + length);
      tone.connect(gain).connect(audio.destination);
      tone.start(start);
      tone.stop(start + length);
      clearTimeout(audioRest);
      audioRest = setTimeout(() => audio.suspend(), AUDIO_REST_DELAY_MS);
    });
  }

  function queueInput(coded) {
    queue.push(coded);
    if (wake) wake();
  }

  function modifiers(event) {
    return (event.ctrlKey ? MODIFIER.ctrl : 0) | (event.altKey ? MODIFIER.alt : 0) |
           (event.shiftKey ? MODIFIER.shift : 0) | (event.metaKey ? MODIFIER.meta : 0);
  }

  // The input item the program makes of a key press (platform/web/dom_keys.h).
  function programKey(name, mods) {
    Module.stringToUTF8(name, Module._tunex_key_name_buffer(), Module._tunex_key_name_bytes());
    return Module._tunex_dom_key(mods);
  }

  function onKey(event) {
    if (event.isComposing || !Module.calledRun) return;
    // Print Screen reaches pages only as the key comes up on some systems.
    const printScreen = event.key === 'PrintScreen';
    if (printScreen !== (event.type === 'keyup')) return;
    startAudioSoon();
    const coded = programKey(event.key, modifiers(event));
    if (coded & TUNEX.input.takeFromBrowser) event.preventDefault();
    if (coded & TUNEX.input.toggleFullscreen) toggleFullscreen();
    const item = coded & TUNEX.input.queued;
    if (item && running) queueInput(item);
    else if (item && printScreen) savePng();
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (frame.requestFullscreen) frame.requestFullscreen();
  }

  function cp437ToText(bytes) {
    let text = '';
    for (const b of bytes) text += String.fromCodePoint(Module._tunex_cp437_unicode(b));
    return text;
  }

  function newSheet() {
    sheet = document.createElement('pre');
    sheet.className = 'sheet';
    sheets.appendChild(sheet);
  }

  // The printer's bytes as its sheets: line ends kept, a form feed starts a new sheet.
  function showPrinted(bytes) {
    if (!sheet) newSheet();
    let from = 0;
    const flush = to => {
      if (to > from) sheet.textContent += cp437ToText(bytes.subarray(from, to));
    };
    for (let i = 0; i < bytes.length; ++i) {
      if (bytes[i] === CARRIAGE_RETURN) {
        flush(i);
        from = i + 1;
      } else if (bytes[i] === FORM_FEED) {
        flush(i);
        from = i + 1;
        newSheet();
      }
    }
    flush(bytes.length);
    downloadPrn.disabled = false;
    printButton.disabled = false;
    sheet.scrollIntoView({block: 'end'});
  }

  function dataPath() { return storageFolder + '/' + DATA_FILE; }

  function syncStorage() {
    return new Promise(done => Module.FS.syncfs(false, error => done(error || null)));
  }

  const page = {
    takeInput() { return queue.length ? queue.shift() : -1; },
    waitForInput(ms) {
      return new Promise(resolve => {
        const done = () => {
          clearTimeout(timer);
          wake = null;
          resolve();
        };
        const timer = setTimeout(done, ms);
        wake = done;
        if (queue.length) done();
      });
    },
    showFrame(rgba) {
      context.putImageData(new ImageData(new Uint8ClampedArray(rgba), WIDTH, HEIGHT), 0, 0);
    },
    beep,
    saveScreenshot: savePng,
    printerWrite(bytes) {
      printed.push(bytes);
      showPrinted(bytes);
    },
    storageMounted(folder, ok) {
      storageFolder = folder;
      if (!ok) {
        noStorage = 'This browser keeps no storage for this page: F7 cannot save here.';
        say(noStorage);
      }
    },
    // A refusal (an error) makes the program's save fail.
    syncStorage,
    // While no data file is stored, the program starts on an example; the
    // notice says so until the program ends.
    programStarting(name) {
      const example = TUNEX.examples.find(e => e.name === name);
      if (example) {
        exampleNotice = 'No ' + DATA_FILE + ' is stored in this browser yet, so TUNEX starts on ' +
                        'the example ' + example.name + '. ' + example.description + '. F7 saves ' +
                        'it as ' + DATA_FILE + '.' + (noStorage ? ' ' + noStorage : '');
        say(exampleNotice);
      } else {
        clearExampleNotice();
      }
    },
    programEnded(status) {
      running = false;
      queue.length = 0;
      clearExampleNotice();
      endedText.textContent =
          status === STATUS.done ? 'TUNEX has ended. Its values are saved in this browser.'
          : status === STATUS.interrupted ? 'TUNEX was stopped with Ctrl+C; nothing was saved.'
          : 'TUNEX has ended (status ' + status + ').';
      ended.hidden = false;
      enableDataFileControls(true);
      restart.focus();
      return new Promise(resolve => {
        restart.onclick = async () => {
          restart.onclick = null;  // one start for each end
          starting = true;
          enableDataFileControls(false);
          // A data file being opened or an example being loaded goes in
          // place before the program reads it; none is begun from now on.
          await replacing;
          ended.hidden = true;
          starting = false;
          running = true;
          canvas.focus();
          resolve();
        };
      });
    },
  };

  function clearExampleNotice() {
    if (exampleNotice !== null && notice.textContent === exampleNotice) say(noStorage);
    exampleNotice = null;
  }

  function storedDataFile() {
    try { return Module.FS.readFile(dataPath()); } catch (e) { return null; }
  }

  document.getElementById('download-dat').addEventListener('click', () => {
    const bytes = storedDataFile();
    if (!bytes) {
      say('No ' + DATA_FILE + ' has been saved in this browser yet (F7 saves it).');
      return;
    }
    download(new Blob([bytes], {type: 'application/octet-stream'}), DATA_FILE);
  });

  // Puts the bytes in place of the stored data file. When the browser
  // refuses to store them, the file goes back to what it was (or away) and
  // the answer is false.
  async function storeDataFile(bytes) {
    const before = storedDataFile();
    Module.FS.writeFile(dataPath(), bytes);
    const refusal = await syncStorage();
    if (!refusal) return true;
    if (before) Module.FS.writeFile(dataPath(), before);
    else Module.FS.unlink(dataPath());
    return false;
  }

  // Replacing the stored data file, with an opened one or an example, is
  // done while the program is not running. Reading a file and storing it
  // take a while; the replacements wait for each other in "replacing", and
  // a start asked for meanwhile waits for them all, so that the program
  // never runs while its data file is replaced.
  let replacing = Promise.resolve();
  function replaceDataFile(what, replace) {
    if (!mayReplaceDataFile()) {
      say(END_FIRST);
      return;
    }
    replacing = replacing.then(replace)
                         .catch(error => say(what + ' could not be stored: ' + error.message));
  }

  async function storeOpenedFile(file) {
    if (file.size > TUNEX.files.maxDataBytes) {
      say(file.name + ' is too large for a data file.');
      return;
    }
    let bytes = null;
    try { bytes = new Uint8Array(await file.arrayBuffer()); } catch (e) { bytes = null; }
    if (!bytes) {
      say(file.name + ' cannot be read; the old data stays.');
      return;
    }
    if (!(await storeDataFile(bytes))) {
      say('The browser refused to store ' + file.name + '; the old data stays.');
      return;
    }
    say(file.name + ' is now ' + DATA_FILE + '; start TUNEX to use it.');
  }

  // An example's data file is written as F7 writes it; one that would
  // replace a stored file is loaded only when the user agrees.
  async function storeExample(example) {
    if (storedDataFile() &&
        !window.confirm('Replace the ' + DATA_FILE + ' stored in this browser with the example ' +
                        example.name + '? Its values are lost unless you have downloaded it.')) {
      say('The stored ' + DATA_FILE + ' stays.');
      return;
    }
    const bytes = Uint8Array.from(example.dataFile, c => c.charCodeAt(0));
    if (!(await storeDataFile(bytes))) {
      say('The browser refused to store the example ' + example.name + '; the old data stays.');
      return;
    }
    say('The example ' + example.name + ' is now ' + DATA_FILE + '; start TUNEX to use it.');
  }

  openButton.addEventListener('click', () => openFile.click());
  openFile.addEventListener('change', () => {
    const file = openFile.files[0];
    openFile.value = '';
    if (file) replaceDataFile(file.name, () => storeOpenedFile(file));
  });

  // The examples as the program has them, each with its description, and
  // the board and parts as the option's title.
  for (const example of TUNEX.examples) {
    const option = document.createElement('option');
    option.value = example.name;
    option.textContent = example.name + ' \u2014 ' + example.description;
    option.title = example.parts;
    exampleChoice.appendChild(option);
  }
  exampleChoice.addEventListener('change', () => {
    const example = TUNEX.examples.find(e => e.name === exampleChoice.value);
    exampleChoice.value = '';  // the choice is a command, not a state
    if (example) replaceDataFile('The example ' + example.name, () => storeExample(example));
  });

  document.getElementById('save-png').addEventListener('click', savePng);
  // After a button the keys go to the program again.
  for (const button of document.querySelectorAll('#controls button, #printer button')) {
    button.addEventListener('click', () => { if (running) canvas.focus(); });
  }
  downloadPrn.addEventListener('click', () => {
    download(new Blob(printed, {type: 'application/octet-stream'}), PRINTOUT_FILE);
  });
  printButton.addEventListener('click', () => window.print());

  canvas.addEventListener('keydown', onKey);
  canvas.addEventListener('keyup', onKey);
  canvas.addEventListener('mousedown', () => canvas.focus());
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', () => {
    fit();
    canvas.focus();
  });
  window.addEventListener('beforeunload', event => {
    // Values not yet saved with F7 live only in the running program.
    if (running) {
      event.preventDefault();
      event.returnValue = '';
    }
  });

  window.Module = {
    canvas,
    tunexPage: page,
    onRuntimeInitialized() {
      starting = false;
      running = true;
    },
    printErr(text) { console.warn(text); },
  };
  // The printer pane is as wide as the printer's line.
  document.documentElement.style.setProperty('--printer-columns', TUNEX.printer.columns);
  enableDataFileControls(false);
  fit();
  canvas.focus();

  // The program itself; from the disk its bytes come as a script, since a
  // page opened there may not fetch them.
  function load(src) {
    return new Promise((loaded, failed) => {
      const script = document.createElement('script');
      script.src = src;
      script.onload = loaded;
      script.onerror = () => failed(new Error('cannot load ' + src));
      document.body.appendChild(script);
    });
  }
  (location.protocol === 'file:' ? load('tunex-wasm.js') : Promise.resolve())
      .then(() => load('tunex.js'))
      .catch(error => say(error.message));
})();
