// The registry stand-in: the input's first byte picks a value type for the formatting, the rest
// is both the value's bytes and the settings file the install folder is read from.
#include "EllReg.h"
#include "FuzzExpect.h"
#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "NativeSettingsStore.h"

#include <QDir>

namespace {
constexpr quint32 Types[] = {RegistryData::StringType, RegistryData::BinaryType,
                             RegistryData::NumberType, 0};
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(FuzzFolder::path() + QStringLiteral("/config")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size);
    if (input.bytes().isEmpty())
        return 0;
    const quint32 type =
        Types[static_cast<unsigned char>(input.bytes().front()) % std::size(Types)];
    const QByteArray value = input.bytes().sliced(1).toByteArray();
    const QString text = EllReg::FormatRegistryValue(type, value);
    if (type == RegistryData::BinaryType)
        fuzzExpect(text.size() == 2 * value.size(), "binary reads as two hex digits a byte");
    if (type == RegistryData::NumberType)
        fuzzExpect(text.size() >= 3, "a number has at least three digits");

    // Each run reads a file of its own name: the settings reader caches files by name.
    static quint64 run = 0;
    const QString application = QStringLiteral("Run%1").arg(++run);
    const QString file = QStringLiteral("config/Fuzz/%1.conf").arg(application);
    FuzzFolder::write(file, value);
    EllReg::ReadRegistryValue(NativeSettingsStore(), EllReg::RootKey::CurrentUser,
                              QStringLiteral("Software\\Fuzz\\") + application,
                              EllReg::InstallDirValue);
    FuzzFolder::remove(file);
    return 0;
}
