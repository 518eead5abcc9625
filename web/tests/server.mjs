// SPDX-License-Identifier: GPL-3.0-or-later
// A small web server for the page's tests, on 127.0.0.1 at a free port, over http or
// https. Each test mounts what it serves under a path of its own, with the headers it
// chooses (a Content-Security-Policy above all), and reads back the policy's violation
// reports, which the browser posts to the mount's report address:
//
//     const server = await serve();                       // or serve({ https: certificate })
//     const base = server.mount({ folder, policy: "default-src 'self'" });
//     const host = server.mount({ pages: { "host.html": "<iframe src='…'>" } });
//     // base + "index.html" …; server.reports(base): the reports of the policy's refusals
//     await server.close();
import { execFileSync } from "node:child_process";
import { X509Certificate, createHash } from "node:crypto";
import { readFileSync } from "node:fs";
import { createServer as createHttp } from "node:http";
import { createServer as createHttps } from "node:https";
import { extname, join, normalize, sep } from "node:path";

const TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json; charset=utf-8",
    ".wasm": "application/wasm",
    ".svg": "image/svg+xml",
    ".webmanifest": "application/manifest+json",
    ".xml": "application/xml",
};

// A self-signed certificate for 127.0.0.1, made by openssl in a folder: its key and
// certificate (PEM) and the SPKI hash a browser is told to accept
// (--ignore-certificate-errors-spki-list).
export function certificate(folder) {
    const [key, cert] = [join(folder, "key.pem"), join(folder, "cert.pem")];
    execFileSync("openssl", ["req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
        "-nodes", "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=127.0.0.1",
        "-addext", "subjectAltName=IP:127.0.0.1"], { stdio: "pipe" });
    const pem = readFileSync(cert, "utf8");
    const spki = new X509Certificate(pem).publicKey.export({ type: "spki", format: "der" });
    return { key: readFileSync(key, "utf8"), cert: pem, spki: createHash("sha256").update(spki).digest("base64") };
}

export async function serve({ https } = {}) {
    const mounts = new Map(); // "/3/" → { folder, pages, headers, reports }
    let next = 1;
    const handle = (request, response) => {
        const path = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
        const prefix = path.match(/^\/\d+\//)?.[0];
        const mount = prefix && mounts.get(prefix);
        if (!mount) {
            response.writeHead(404).end();
            return;
        }
        const name = path.slice(prefix.length) || (mount.index ? "index.html" : "");
        if (request.method === "POST" && name === "report") {
            let body = "";
            request.on("data", (chunk) => { body += chunk; });
            request.on("end", () => {
                mount.reports.push(body);
                response.writeHead(204).end();
            });
            return;
        }
        let content = mount.pages?.[name];
        if (content === undefined && mount.folder) {
            const file = normalize(join(mount.folder, name));
            if (file.startsWith(mount.folder + sep)) {
                try {
                    content = readFileSync(file);
                } catch (error) {
                    content = undefined;
                }
            }
        }
        if (content === undefined) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, { "Content-Type": TYPES[extname(name)] || "application/octet-stream",
            "Cache-Control": "no-cache", ...mount.headers });
        response.end(content);
    };
    const server = https ? createHttps({ key: https.key, cert: https.cert }, handle) : createHttp(handle);
    const sockets = new Set();
    server.on("connection", (socket) => {
        sockets.add(socket);
        socket.on("close", () => sockets.delete(socket));
    });
    await new Promise((resolve, reject) => {
        server.once("error", reject);
        server.listen(0, "127.0.0.1", resolve);
    });
    const origin = `${https ? "https" : "http"}://127.0.0.1:${server.address().port}`;
    return {
        origin,
        // A folder's files, or pages given by name, under an address of their own; with a
        // policy, the header that sets it, its violations reported to the mount.
        // With crossOrigin, other origins may read the files (Access-Control-Allow-Origin),
        // as a frame sandboxed without allow-same-origin needs: it has an opaque origin and
        // fetches the module beside its page as another origin would. Servers mostly do not.
        // Without index, the mount's own address answers 404, as on a server that gives a
        // folder no index.
        mount({ folder, pages, policy, headers = {}, crossOrigin = false, index = true }) {
            const prefix = `/${next++}/`;
            const all = { ...headers, ...(crossOrigin ? { "Access-Control-Allow-Origin": "*" } : {}) };
            if (policy) {
                all["Content-Security-Policy"] = `${policy}; report-uri ${prefix}report`;
            }
            mounts.set(prefix, { folder: folder && normalize(folder), pages, headers: all, reports: [], index });
            return origin + prefix;
        },
        // The policy's violation reports the browser has posted for a mount, as JSON.
        reports(base) {
            return mounts.get(new URL(base).pathname).reports.map((body) => JSON.parse(body));
        },
        // Ends every connection at once: a browser keeps some open.
        close() {
            return new Promise((resolve) => {
                server.close(resolve);
                for (const socket of sockets) {
                    socket.destroy();
                }
            });
        },
    };
}
