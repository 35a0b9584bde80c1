/*
 * Returns one constant page whose script talks to the table server over three paths: GET /frame
 * for pictures, POST /press and POST /release for the mouse. The frame loop asks for what differs
 * from the version it shows, draws the returned rectangle and asks again; a 204 is followed by the
 * next request at once, an error status or a network failure by a half-second pause. Mouse events
 * are chained on a single promise, so each request starts after the one before it has settled, and
 * a failed one does not block the rest.
 */
#include "practice/web/table_page.h"

namespace dw::practice {

// What a browser may do to the game's pixels is kept off the canvas: the
// frames are raw pixels put with putImageData (no image codec, no colour
// management), the canvas takes no focus (no focus ring) and has a fixed
// size in whole pixels, and the page never scrolls (no scroll bars, overlay
// or not, over the game).
std::string_view TablePage() {
    // The picture size 535 x 489 stands in the style, the canvas element and the script, and all
    // three must agree with the frames the server sends, or pixels and clicks no longer line up. A
    // reply must carry width x height x 4 bytes, 80 for a 10 x 2 rectangle; otherwise the page
    // drops it and asks again from version 0. The release is listened for on the window, so that
    // letting go outside the game still reaches the server, with coordinates that may be negative.
    return R"page(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Fortune Bingo - Practice Table</title>
<style>
html, body { margin: 0; padding: 0; overflow: hidden; }
body { background: #1c2a52; color: #e6ebf5; font: 14px/1.5 sans-serif; user-select: none; }
header { height: 56px; display: flex; align-items: center; padding: 0 24px;
         background: #101c44; border-bottom: 4px solid #f5a623; }
header h1 { margin: 0; font-size: 24px; color: #ffd23f; letter-spacing: 1px; }
header span { margin-left: 28px; color: #c3cde6; }
main { display: flex; align-items: flex-start; padding: 24px; gap: 24px; }
aside { width: 200px; flex: none; padding: 16px; border-radius: 8px; background: #273a70; }
aside h2 { margin: 0 0 8px; font-size: 16px; color: #ffd23f; }
aside ul { margin: 0; padding-left: 18px; }
#stage { flex: none; padding: 12px; border-radius: 8px; background: #0d1634; }
#game { display: block; width: 535px; height: 489px; outline: none; cursor: default; }
</style>
</head>
<body>
<header><h1>FORTUNE BINGO</h1><span>Games</span><span>Rooms</span><span>Tokens</span><span>Help</span></header>
<main>
<aside>
<h2>Practice Table</h2>
<p>Daub the called numbers, claim your bingo, and collect tokens.</p>
<h2>Rooms</h2>
<ul><li>Practice Hall</li><li>Lucky Lounge</li><li>Token Terrace</li></ul>
</aside>
<div id="stage"><canvas id="game" width="535" height="489"></canvas></div>
</main>
<script>
"use strict";
const width = 535, height = 489;
const canvas = document.getElementById("game");
const context = canvas.getContext("2d", { alpha: false });
const pause = (ms) => new Promise((done) => setTimeout(done, ms));

// Frames by long polling: the server answers when its frame differs from
// the one shown here, with the rectangle that changed (the whole picture
// unless this page shows the frame just before).
async function followFrames() {
  let version = "0";
  for (;;) {
    try {
      const reply = await fetch("/frame?after=" + version, { cache: "no-store" });
      if (reply.status === 200) {
        const [x, y, w, h] = (reply.headers.get("X-Frame-Rect") || "").split(",").map(Number);
        const pixels = new Uint8ClampedArray(await reply.arrayBuffer());
        if (w > 0 && h > 0 && pixels.length === w * h * 4) {
          context.putImageData(new ImageData(pixels, w, h), x, y);
          version = reply.headers.get("X-Frame-Version") || "0";
        } else {
          version = "0";  // start again from a whole frame
        }
      } else if (reply.status !== 204) {
        await pause(500);
      }
    } catch (error) {
      await pause(500);
    }
  }
}

// Press and release go to the table in the order they happened; the table
// judges the click.
let sending = Promise.resolve();
function send(what, event) {
  const box = canvas.getBoundingClientRect();
  const x = Math.floor(event.clientX - box.left);
  const y = Math.floor(event.clientY - box.top);
  sending = sending
    .then(() => fetch("/" + what + "?x=" + x + "&y=" + y, { method: "POST" }))
    .catch(() => {});
}
canvas.addEventListener("mousedown", (event) => {
  if (event.button !== 0) return;
  event.preventDefault();
  send("press", event);
});
window.addEventListener("mouseup", (event) => {
  if (event.button === 0) send("release", event);
});
canvas.addEventListener("contextmenu", (event) => event.preventDefault());
followFrames();
</script>
</body>
</html>
)page";
}

}  // namespace dw::practice
