#pragma once

#include "LanguageGeneration.h"

#include <optional>

// Texts (labels, sentence patterns) translated once and again only after the application's
// language changes, for code that words thousands of items at a time: QCoreApplication::translate
// takes a lock and makes a string on every call. `Texts` is made by a function that translates
// each of them; what it keeps besides, such as texts translated as they are first needed, goes
// with them when the language changes.
template <typename Texts>
class TranslatedOnce
{
public:
    using Translate = Texts (*)();

    explicit TranslatedOnce(Translate translate) : translate_(translate) {}

    Texts& current()
    {
        const quint64 generation = LanguageGeneration::current();
        if (!texts_ || generation != generation_) {
            texts_ = translate_();
            generation_ = generation;
        }
        return *texts_;
    }

private:
    Translate translate_;
    std::optional<Texts> texts_;
    quint64 generation_ = 0;
};
