// Validates the .glb files named on the command line.
const fs = require("fs");
const validator = require("gltf-validator");

const WARNING = 1;
// Blender always puts a skinned mesh under its armature, which is harmless while that has no transform.
const ignoredIssues = ["NODE_SKINNED_MESH_NON_ROOT"];

async function faultsOf(path) {
    try {
        const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(path)), { ignoredIssues });
        const faults = report.issues.messages.filter((issue) => issue.severity <= WARNING);
        return faults.map((issue) => `${issue.code} at ${issue.pointer}: ${issue.message}`);
    } catch (error) {
        return [String(error)];
    }
}

async function main(paths) {
    let failed = 0;
    for (const path of paths) {
        const faults = await faultsOf(path);
        for (const fault of faults.slice(0, 5)) console.log(`${path}: ${fault}`);
        if (faults.length) failed++;
    }
    console.log(`${paths.length - failed} of ${paths.length} models are valid`);
    process.exitCode = failed || !paths.length ? 1 : 0;
}

main(process.argv.slice(2));
