/*
 * Maps an errno value to a German phrase by a linear search through a constant table, with a
 * numbered text as the fallback, so no value yields an empty reason.
 */
#include "system_reasons.h"

#include <cerrno>

namespace {

struct Reason {
    // Written as the <cerrno> macro, since the numeric values differ between platforms.
    int errorNumber;
    const char* words;
};

// The failures a file or a stream meets in practice.
const Reason reasons[] = {
    {ENOENT, "nicht gefunden"},
    {EISDIR, "ist ein Verzeichnis"},
    {ENOTDIR, "ein Teil des Pfades ist kein Verzeichnis"},
    {EACCES, "Zugriff verweigert"},
    {EPERM, "Zugriff verweigert"},
    {EBADF, "nicht geöffnet"},
    {ENOSPC, "kein Platz auf dem Gerät"},
    {EFBIG, "Datei zu groß"},
    {EROFS, "Dateisystem nur lesbar"},
    {EIO, "Ein-/Ausgabefehler"},
    {ENAMETOOLONG, "Name zu lang"},
    {ELOOP, "zu viele symbolische Verknüpfungen"},
    {EMFILE, "zu viele offene Dateien"},
    {ENFILE, "zu viele offene Dateien"},
    {ENXIO, "Gerät nicht vorhanden"},
    {ENODEV, "Gerät nicht vorhanden"},
    {ENOMEM, "kein Speicher frei"},
    {EINVAL, "ungültiger Zugriff"},
    {EAGAIN, "vorübergehend nicht verfügbar"},
    {EPIPE, "der Empfänger hat beendet"},
};

}  // namespace

std::string reasonInGerman(int errorNumber) {
    // The first match wins, so a number listed twice would only show its earlier wording.
    for (const Reason& reason : reasons)
        if (reason.errorNumber == errorNumber) return reason.words;
    // Zero has no entry either and gives "Systemfehler 0".
    return "Systemfehler " + std::to_string(errorNumber);
}
