#pragma once
// The refusals of linking two class parts (or of removing a link), which the class-part
// management service raises and clients catch. They cross the connection: each is written with
// its message, then the stored name of the class-part table and the idents of the two parts;
// the group-in-common and course errors add the stored name of their table, a count and the
// idents. The reader resolves each name through its formatter's context (the receiving base's
// net tables) and turns each ident back into its own number.
//
//   String message | String table of parts | Cardinal ident 1 | Cardinal ident 2
//   [groups or courses: String table | Integer n | n x Cardinal ident]
//
// What comes from a peer is checked before use: a count beyond the bytes left, a table name
// the base does not hold and an ident its table does not know fail the read.
//
// The group-component errors and the order error of competence pillars are declared here too,
// so that a reply re-creates them by class name (they add nothing to the message).

#include "foundation/serialisation/ExceptionSerialisable.h"

#include <cstdint>
#include <span>
#include <vector>

class TXiClientServeur_;

class EErreurLienParties : public EExceptionSerialisable {
    TLX_EXCEPTION(EErreurLienParties, EExceptionSerialisable)
public:
    using EExceptionSerialisable::EExceptionSerialisable;
    // The message is AMessage, then " (", the first number, " et ", the second and ")".
    EErreurLienParties(TXiClientServeur_* ATablePartie, uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                       const String& AMessage);

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TXiClientServeur_* FTablePartie = nullptr;
    uint32_t FPartie1 = 0;
    uint32_t FPartie2 = 0;
};

// One part given: it is both parts.
class EErreurLienPartiesMemePartie : public EErreurLienParties {
    TLX_EXCEPTION(EErreurLienPartiesMemePartie, EErreurLienParties)
public:
    using EErreurLienParties::EErreurLienParties;
    EErreurLienPartiesMemePartie(TXiClientServeur_* ATablePartie, uint32_t ANumeroPartie);
};

// The leaves whose text is fixed take the table and the two parts.
#define TLX_ERREUR_LIEN_PARTIES_(Classe)                                                                     \
    class Classe : public EErreurLienParties {                                                                \
        TLX_EXCEPTION(Classe, EErreurLienParties)                                                             \
    public:                                                                                                   \
        using EErreurLienParties::EErreurLienParties;                                                         \
        Classe(TXiClientServeur_* ATablePartie, uint32_t ANumeroPartie1, uint32_t ANumeroPartie2);            \
    };
TLX_ERREUR_LIEN_PARTIES_(EErreurLienPartiespasMemeClasse)
TLX_ERREUR_LIEN_PARTIES_(EErreurLienPartiesGAEV)

// The groups the two parts have in common.
class EErreurLienPartiesGroupeCommun : public EErreurLienParties {
    TLX_EXCEPTION(EErreurLienPartiesGroupeCommun, EErreurLienParties)
public:
    using EErreurLienParties::EErreurLienParties;
    EErreurLienPartiesGroupeCommun(TXiClientServeur_* ATablePartie, TXiClientServeur_* ATableGroupe,
                                   uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                   std::span<const uint32_t> AGroupes);

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TXiClientServeur_* FTableGroupe = nullptr;
    std::vector<uint32_t> GroupesGenants;
};

// The courses in the way.
class EErreurLienPartiesCours : public EErreurLienParties {
    TLX_EXCEPTION(EErreurLienPartiesCours, EErreurLienParties)
public:
    using EErreurLienParties::EErreurLienParties;
    EErreurLienPartiesCours(TXiClientServeur_* ATablePartie, TXiClientServeur_* ATableCours, const String& AMessage,
                            uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, std::span<const uint32_t> ACours);

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TXiClientServeur_* FTableCours = nullptr;
    std::vector<uint32_t> CoursGenants;
};

#define TLX_ERREUR_LIEN_PARTIES_COURS_(Classe)                                                               \
    class Classe : public EErreurLienPartiesCours {                                                           \
        TLX_EXCEPTION(Classe, EErreurLienPartiesCours)                                                        \
    public:                                                                                                   \
        using EErreurLienPartiesCours::EErreurLienPartiesCours;                                               \
        Classe(TXiClientServeur_* ATablePartie, TXiClientServeur_* ATableCours, uint32_t ANumeroPartie1,      \
               uint32_t ANumeroPartie2, std::span<const uint32_t> ACours);                                    \
    };
TLX_ERREUR_LIEN_PARTIES_COURS_(EErreurLienPartiesCoursNormauxCommuns)
TLX_ERREUR_LIEN_PARTIES_COURS_(EErreurLienPartiesCoursNormauxSimultannes)
TLX_ERREUR_LIEN_PARTIES_COURS_(EErreurLienPartiesCoursSubstitutsCommuns)
TLX_ERREUR_LIEN_PARTIES_COURS_(EErreurLienPartiesCoursSubstitutsSimultannes)

TLX_ERREUR_LIEN_PARTIES_(EErreurSuppressionLienPartiesGAEV)
TLX_ERREUR_LIEN_PARTIES_(EErreurSuppressionLienPartiesElevesCommuns)
TLX_ERREUR_LIEN_PARTIES_(EErreurLienPartiesObligatoireSansElevesCommuns)
TLX_ERREUR_LIEN_PARTIES_(EErreurLienPartiesInexistants)
TLX_ERREUR_LIEN_PARTIES_(EErreurLienPartiesAsymetrique)
TLX_ERREUR_LIEN_PARTIES_(EErreurLienPartiesTropLiens)

// The group-component errors: the message is the raiser's.
TLX_DECLARE_EXCEPTION(EErreurComposanteGroupe, EExceptionSerialisable)
TLX_DECLARE_EXCEPTION(EErreurGroupeComposanteMauvaisGenre, EErreurComposanteGroupe)
TLX_DECLARE_EXCEPTION(EErreurGroupeComposanteDansGroupe, EErreurComposanteGroupe)
TLX_DECLARE_EXCEPTION(EErreurGroupeComposanteLieeGroupe, EErreurComposanteGroupe)
TLX_DECLARE_EXCEPTION(EErreurGroupeComposanteIncompatibleGAEV, EErreurComposanteGroupe)
TLX_DECLARE_EXCEPTION(EErreurGroupeComposanteCoursNormaux, EErreurComposanteGroupe)
TLX_DECLARE_EXCEPTION(EErreurGroupeComposanteSubstituts, EErreurComposanteGroupe)
// The order of a competence pillar below one.
TLX_DECLARE_EXCEPTION(EOrdrePlusPetitQueUn, EExceptionSerialisable)
