// quorvel.ini as a user may have written it. Each run reads a file of its own name: the
// settings reader caches files by name and would not always notice a rewrite within a moment.
#include "FuzzExpect.h"
#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "QuorvelConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static quint64 run = 0;
    const QString name = QStringLiteral("config/quorvel-%1.ini").arg(++run);
    const QuorvelConfig config =
        QuorvelConfig::load(FuzzFolder::write(name, FuzzInput(data, size).bytes()), QString());
    FuzzFolder::remove(name);
    const HttpLimits limits = config.httpLimits();
    fuzzExpect(limits.connectTimeoutMs > 0 && limits.stallTimeoutMs > 0 &&
                   limits.answerTimeoutMs > 0,
               "the fetch limits are positive");
    return 0;
}
