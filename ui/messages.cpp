/*
 * Builds the titles and texts of the two message boxes from literals fixed at compile time.
 */
#include "ui/messages.h"

namespace veldrim::messages {

QString what_is_this_title() { return QStringLiteral("WHAT IS THIS?"); }

QString what_is_this_text() {
    return QStringLiteral(
        "This oracle is slightly different from others you may have seen. It randomly selects "
        "some element of astrology and reveals its properties so you can use it to answer your "
        "question. A general description is provided in the text box. Alter the text in any way "
        "you desire, and save it to any file you wish. I sincerely hope you enjoy this oracle "
        "and find it to be helpful.");
}

QString register_title() { return QStringLiteral("REGISTER"); }

QString register_text() {
    // QStringLiteral needs VELDRIM_CONTACT_LINE to be a string literal. A line of 10 characters
    // gives 72 in all, after the 62 spaces.
    return QString(62, QLatin1Char(' ')) + QStringLiteral(VELDRIM_CONTACT_LINE);
}

}  // namespace veldrim::messages
