// The save codes' part of the page: an exported code offered as a file download (and put on the
// browser's own clipboard where it lets the page), and a text file the player chooses handed to
// the game's import field.
"use strict";

(function () {
    const picker = document.createElement("input");
    picker.type = "file";
    picker.accept = ".txt,text/plain";
    picker.hidden = true;
    picker.addEventListener("change", function () {
        const file = picker.files && picker.files[0];
        picker.value = "";
        if (!file) return;
        file.text().then(function (text) {
            Module.ccall("ng_page_chosen_file", null, ["string"], [text]);
        }, function (error) { console.error("the chosen file could not be read:", error); });
    });
    document.body.appendChild(picker);

    Module.ngOfferDownload = function (name, text) {
        const link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([text], { type: "text/plain" }));
        link.download = name;
        link.hidden = true;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(function () { URL.revokeObjectURL(link.href); }, 0);
        if (navigator.clipboard && navigator.clipboard.writeText) {
            navigator.clipboard.writeText(text).catch(function () {});
        }
    };
    // Browsers open a file chooser only while a gesture is handled: the tap that asked for it.
    Module.ngChooseTextFile = function () { picker.click(); };
})();
