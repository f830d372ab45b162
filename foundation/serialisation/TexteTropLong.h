#pragma once
// A text value read from outside (a peer's call or order) longer than the reader allows: it is
// refused before any memory is taken for it, and the call it belongs to is not run. The
// exception is serialisable: it travels back to the caller with its class and fields.
//
//     throw ETexteTropLong(u"ANom", 52428800, 1048576);
//     // "Le texte du paramètre ANom a 52428800 octets : 1048576 au plus sont acceptés."
//
// Serialised form (complete mode), after the class identity and the message: Parametre
// (String), Taille (Int64), Maximum (Int64). The class is declared in the meta-information
// registry at start-up, so that a process can read it before it has written any.

#include "foundation/serialisation/ExceptionSerialisable.h"

class ETexteTropLong : public EExceptionSerialisable {
    TLX_EXCEPTION(ETexteTropLong, EExceptionSerialisable)
public:
    using EExceptionSerialisable::EExceptionSerialisable;
    ETexteTropLong() = default;
    // AParametre names the parameter, or the path to the field, that holds the text; the
    // reader that finds the length knows none: it leaves it empty, and its callers name it.
    ETexteTropLong(const String& AParametre, int64_t ATaille, int64_t AMaximum);

    // The same refusal, its text inside the parameter or field AConteneur (the path grows
    // outwards: "AArticle" then "AArticle.Nom").
    ETexteTropLong Dans(const String& AConteneur) const;
    // A refusal of texts taken together, by the bound ABorne (a setting's name, held in
    // Parametre), with its own message.
    static ETexteTropLong ParBorne(const String& AMessage, const String& ABorne, int64_t ATaille, int64_t AMaximum);

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    String Parametre;
    int64_t Taille = 0;
    int64_t Maximum = 0;
};
