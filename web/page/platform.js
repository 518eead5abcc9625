// SPDX-License-Identifier: GPL-3.0-or-later
// The learning platform (Moodle, ILIAS, itslearning …) that launched the page as a SCORM
// 1.2 activity: its runtime's API object, looked for as SCORM 1.2 says, in the page's
// window and those above it, then above the window that opened it. The page opens the
// lesson the launch gives (the link's fragment, else cmi.launch_data), reports the
// activity incomplete at its first launch and completed once the student has changed the
// lesson, committing after each report, and finishes when it goes. Outside a platform
// there is no API, and nothing is stored or sent.
"use strict";

// How many windows up the search goes, as in ADL's reference wrapper.
const API_SEARCH_DEPTH = 7;

class LearningPlatform {
    constructor(api) {
        this.api = api;     // the platform's API, or null
        this.link = null;   // the lesson's link as it started
        this.completed = false;
        this.started = 0;   // when, by Date.now()
    }

    // The API of the nearest window that has one, from this window up and from the
    // window that opened it up. A window of another origin is passed over.
    static find(from) {
        const search = (start) => {
            let win = start;
            for (let depth = 0; win && depth <= API_SEARCH_DEPTH; ++depth) {
                try {
                    if (win.API && typeof win.API.LMSInitialize === "function") {
                        return win.API;
                    }
                } catch (error) {
                    // Another origin's window: its API is not this page's to use.
                }
                if (win.parent === win) {
                    break;
                }
                win = win.parent;
            }
            return null;
        };
        let opener = null;
        try {
            opener = from.opener;
        } catch (error) {
            opener = null;
        }
        return new LearningPlatform(search(from) || (opener ? search(opener) : null));
    }

    get(element) {
        return String(this.api.LMSGetValue(element));
    }

    // Opens the session. A lesson the launch data gives stands in for a fragment the
    // launch address lacks; the page checks it as any link.
    start() {
        if (!this.api) {
            return;
        }
        if (String(this.api.LMSInitialize("")) !== "true") {
            this.api = null; // a platform that refuses the session gets no more calls
            return;
        }
        this.started = Date.now();
        const status = this.get("cmi.core.lesson_status");
        // A platform that shows the activity to browse or to review it keeps no status of
        // this session; one that leaves the mode empty means "normal", as many do.
        const mode = this.get("cmi.core.lesson_mode");
        this.completed = status === "completed" || status === "passed" || mode === "browse" || mode === "review";
        if (!this.completed && (status === "" || status === "not attempted")) {
            this.report("incomplete");
        }
        const launch = this.get("cmi.launch_data").replace(/^#/, "");
        if (location.hash.length <= 1 && launch !== "") {
            history.replaceState(null, "", "#" + launch);
        }
        window.addEventListener("pagehide", () => this.finish());
    }

    report(status) {
        this.api.LMSSetValue("cmi.core.lesson_status", status);
        this.api.LMSCommit("");
    }

    // Each lesson the page shows: the first is the one it started with; any other means
    // the student has worked with it.
    follow(view) {
        if (!this.api) {
            return;
        }
        if (this.link === null) {
            this.link = view.link;
        } else if (!this.completed && view.link !== this.link) {
            this.completed = true;
            this.report("completed");
        }
    }

    // The session's time as SCORM 1.2 writes it (HHHH:MM:SS.SS), and its end.
    finish() {
        if (!this.api) {
            return;
        }
        const seconds = (Date.now() - this.started) / 1000;
        const two = (n) => String(Math.floor(n)).padStart(2, "0");
        this.api.LMSSetValue("cmi.core.session_time",
            `${String(Math.floor(seconds / 3600)).padStart(4, "0")}:${two(seconds / 60 % 60)}:${two(seconds % 60)}.${two(seconds * 100 % 100)}`);
        this.api.LMSCommit("");
        this.api.LMSFinish("");
        this.api = null;
    }
}
