#!/usr/bin/env node
// Measures Tessaly's page in Debian's Chromium, served on 127.0.0.1 from the
// built site (build/web/site, or the folder given as the first argument):
//   - transfer size: the hosted page's files (html, js, wasm) gzipped;
//   - navigation to the form shown with the focus in the Gm entry, beside
//     the floor page (a minimal Emscripten page that draws one frame) when
//     the site has one, medians of RUNS (default 7), taken in turn;
//   - a START click to the read-outs drawn: from the click event to the next
//     frame after the page has shown the record, 99th percentile of CLICKS;
//     beside it the page's own work for one START (model, boxes, layout).
// Run as: node bench/tessaly_page.mjs [SITE_DIR] (RUNS=7 CLICKS=300)
import {existsSync, readFileSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';

import {startStaticServer} from '../web/serve.mjs';
import {launchBrowser} from '../web/tests/browser.mjs';

const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const siteDir = path.resolve(process.argv[2] ?? path.join(repository, 'build/web/site'));
const runs = Number(process.env.RUNS ?? 7);
const clicks = Number(process.env.CLICKS ?? 300);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
};

function gzippedBytes(files) {
    return files.reduce(
        (sum, file) => sum + gzipSync(readFileSync(path.join(siteDir, file)), {level: 9}).length,
        0);
}

// Milliseconds from the start of navigation to the moment `ready` (run in the
// page) holds, checked on every frame.
async function navigationTime(browser, url, ready) {
    const page = await browser.newPage();
    await page.setViewport({width: 1280, height: 720});
    await page.setCacheEnabled(false);
    await page.evaluateOnNewDocument((readySource) => {
        const isReady = new Function(`return (${readySource})();`);
        const check = () => {
            if (isReady()) {
                window.readyAt = performance.now();
            } else {
                requestAnimationFrame(check);
            }
        };
        requestAnimationFrame(check);
    }, ready.toString());
    await page.goto(url, {waitUntil: 'load'});
    await page.waitForFunction(() => window.readyAt !== undefined, {timeout: 30000});
    const time = await page.evaluate(() => window.readyAt);
    await page.close();
    return time;
}

// Each START click's time from the click event to the frame after it.
async function startClickTimes(browser, url) {
    const page = await browser.newPage();
    await page.setViewport({width: 1280, height: 720});
    await page.goto(url, {waitUntil: 'load'});
    await page.waitForFunction(() => document.activeElement?.id === 'txt_FfTubeGm');
    await page.keyboard.type('5000');
    await page.evaluate(() => {
        window.clickTimes = [];
        window.handledTimes = [];
        // Before the page's own handler: the frame after it shows the record
        // that the handler put into the boxes.
        document.getElementById('btn_Start')
            .addEventListener(
                'click',
                (event) => {
                    requestAnimationFrame(
                        () => setTimeout(
                            () => window.clickTimes.push(performance.now() - event.timeStamp)));
                },
                {capture: true},
            );
        // After it, as the click bubbles up: the record is in the boxes.
        window.addEventListener(
            'click', (event) => window.handledTimes.push(performance.now() - event.timeStamp));
    });
    for (let click = 0; click < clicks; ++click) {
        await page.click('#btn_Start');
        await page.waitForFunction((count) => window.clickTimes.length === count, {}, click + 1);
    }
    const shown = await page.$eval('#txt_MtrFsGm', (box) => box.value);
    if (shown !== '6,000') {
        throw new Error(`START showed "${shown}", not "6,000"`);
    }
    // The page's own work alone: START clicked from the script, through the
    // model and into the boxes, laid out; no input delivery, no frame wait.
    const work = await page.evaluate((count) => {
        const start = document.getElementById('btn_Start');
        const box = document.getElementById('txt_MtrFsGm');
        const times = [];
        for (let click = 0; click < count; ++click) {
            const before = performance.now();
            start.click();
            box.getBoundingClientRect();
            times.push(performance.now() - before);
        }
        return times;
    }, clicks);
    const times =
        await page.evaluate(() => ({drawn: window.clickTimes, handled: window.handledTimes}));
    times.work = work;
    await page.close();
    return times;
}

const server = await startStaticServer(siteDir);
const browser = await launchBrowser();
try {
    const formUrl = new URL('tessaly/', server.url).href;
    const floorUrl = new URL('floor/', server.url).href;
    const hasFloor = existsSync(path.join(siteDir, 'floor/index.html'));
    const pageFiles = ['tessaly/index.html', 'tessaly/tessaly.js', 'tessaly/tessaly.wasm'];

    const formTimes = [];
    const floorTimes = [];
    for (let run = 0; run < runs; ++run) {
        formTimes.push(await navigationTime(
            browser, formUrl, () => document.activeElement?.id === 'txt_FfTubeGm'));
        if (hasFloor) {
            floorTimes.push(
                await navigationTime(browser, floorUrl, () => window.floorDrawn === true));
        }
    }
    const clickTimes = await startClickTimes(browser, formUrl);

    const rows = [
        ['transfer size, gzipped (KB)', (gzippedBytes(pageFiles) / 1000).toFixed(1), '≤ 150'],
        [
            'single file tessaly.html, gzipped (KB)',
            (gzippedBytes(['tessaly.html']) / 1000).toFixed(1), ''
        ],
        [
            `navigation → form with focus in Gm (ms, median of ${runs})`,
            median(formTimes).toFixed(1), ''
        ],
    ];
    if (hasFloor) {
        const ratio = median(formTimes) / median(floorTimes);
        rows.push([
            `navigation → floor page drawn (ms, median of ${runs})`, median(floorTimes).toFixed(1),
            ''
        ]);
        rows.push(['form / floor', ratio.toFixed(2), '≤ 1.2']);
    }
    rows.push([
        `START's work: model, boxes, layout (ms, median / p99 of ${clicks})`,
        `${median(clickTimes.work).toFixed(2)} / ${percentile(clickTimes.work, 99).toFixed(2)}`, ''
    ]);
    rows.push([
        `START click → record in the boxes (ms, p99 of ${clicks})`,
        percentile(clickTimes.handled, 99).toFixed(1), ''
    ]);
    rows.push([
        `START click → read-outs drawn (ms, p99 of ${clicks})`,
        percentile(clickTimes.drawn, 99).toFixed(1), '≤ 16'
    ]);
    rows.push(
        ['START click → read-outs drawn (ms, median)', median(clickTimes.drawn).toFixed(1), '']);
    console.log('| figure | value | target |\n|---|---|---|');
    for (const [figure, value, target] of rows) {
        console.log(`| ${figure} | ${value} | ${target} |`);
    }
} finally {
    await browser.close();
    await server.close();
}
