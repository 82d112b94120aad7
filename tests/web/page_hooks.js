// What the browser tests and bench/measure_web.py read of the page, put in
// by them before the page's own scripts run (the page itself ships none of
// it): the frames the program has shown and when the first came, whether
// the program waits for a key with nothing queued, the status it ended
// with (until it is started again), and the warning tones played.
'use strict';

(() => {
  window.tunexFrames = 0;
  window.tunexBeeps = 0;
  let waiting = false;

  // The program waits for input and none is queued: what the canvas shows
  // is what the program has drawn.
  window.tunexIdle = () => waiting;

  function hook(page) {
    const showFrame = page.showFrame;
    page.showFrame = rgba => {
      showFrame(rgba);
      if (window.tunexFirstFrameMs === undefined) window.tunexFirstFrameMs = performance.now();
      window.tunexFrames += 1;
    };
    const waitForInput = page.waitForInput;
    page.waitForInput = ms => {
      waiting = true;
      return waitForInput(ms).finally(() => { waiting = false; });
    };
    const programEnded = page.programEnded;
    page.programEnded = status => {
      window.tunexStatus = status;
      return programEnded(status).finally(() => { window.tunexStatus = undefined; });
    };
  }

  // The page sets window.Module with its bridge before the program loads.
  const hooked = new WeakSet();
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get() { return module; },
    set(value) {
      if (value && value.tunexPage && !hooked.has(value)) {
        hooked.add(value);
        hook(value.tunexPage);
      }
      module = value;
    },
  });

  window.tunexQuestions = [];
  const confirm = window.confirm.bind(window);
  window.confirm = message => {
    window.tunexQuestions.push(message);
    return confirm(message);
  };

  const start = OscillatorNode.prototype.start;
  OscillatorNode.prototype.start = function (...args) {
    window.tunexBeeps += 1;
    return start.apply(this, args);
  };
})();
