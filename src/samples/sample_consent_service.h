// Stands in for the consent service, with the script and pages in assets/samples/consent/. It takes
// note of nothing: a report is answered and forgotten.
#pragma once

#include "platform/platform.h"

namespace zoo {

HttpResponse answerAsConsentService(const Files& files, const QString& address);

// Answers every request under `baseAddress` in-process.
void serveSampleConsent(Platform& platform, const QString& baseAddress);

} // namespace zoo
