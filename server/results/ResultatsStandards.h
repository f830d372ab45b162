#pragma once
// The results with which the services of a base report refusals and partial failures, and the
// serialisable exception for a file that already exists. None adds a field: on the wire each is
// its class identity, then its base's content. A class's base decides what it does not say:
// those of TResultatBase are errors, those of TResultat are not unless they say so; the array
// results decide from their refused and processed articles.
//
//   class                                              error  cancels
//   TResultatBaseContexteIncorrect                     yes    no
//   TResultatBaseAnnulationTraitementAvecErreur        yes    yes
//   TResultatBaseAnnulationTraitementSansErreur        no     yes
//   TResultatBaseDroitsInsuffisants                    yes    yes
//   TResultatErreurFichierPhoto                        no     no
//   the other TResultatBase... / TResultat... errors   yes    no
//
// Raising one (Declencher) throws an EResultatAnnulation when it cancels, else an EResultat.

#include "data/persistence/ResultatBase.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/serialisation/ExceptionSerialisable.h"
#include "tables/common/ResultatOperationTableau.h"

// A result class that only gives its message.
#define TLX_RESULTAT_STANDARD(Nom, Parent)                                                                    \
    class Nom : public Parent {                                                                               \
        TLX_CLASS(Nom, Parent)                                                                                \
    public:                                                                                                   \
        explicit Nom(bool AvecComptageReferences = true) : Parent(AvecComptageReferences) {}                  \
        void GetLibelle(String& ALibelle) override;                                                           \
    };

class TResultatBaseContexteIncorrect : public TResultat {
    TLX_CLASS(TResultatBaseContexteIncorrect, TResultat)
public:
    explicit TResultatBaseContexteIncorrect(bool AvecComptageReferences = true) : TResultat(AvecComptageReferences) {}
    void GetLibelle(String& ALibelle) override;
    bool EstErreur() override { return true; }
};

class TResultatBaseAnnulationTraitementAvecErreur : public TResultatBase {
    TLX_CLASS(TResultatBaseAnnulationTraitementAvecErreur, TResultatBase)
public:
    explicit TResultatBaseAnnulationTraitementAvecErreur(bool AvecComptageReferences = true)
        : TResultatBase(AvecComptageReferences) {}
    void GetLibelle(String& ALibelle) override;
    bool EstAnnulation() override { return true; }
};

class TResultatBaseAnnulationTraitementSansErreur : public TResultat {
    TLX_CLASS(TResultatBaseAnnulationTraitementSansErreur, TResultat)
public:
    explicit TResultatBaseAnnulationTraitementSansErreur(bool AvecComptageReferences = true)
        : TResultat(AvecComptageReferences) {}
    void GetLibelle(String& ALibelle) override;
    bool EstAnnulation() override { return true; }
};

TLX_RESULTAT_STANDARD(TResultatBaseDroitsInsuffisants, TResultatBaseAnnulationTraitementAvecErreur)
TLX_RESULTAT_STANDARD(TResultatBaseSuppressionElementImpossible, TResultatBase)
TLX_RESULTAT_STANDARD(TResultatBaseModificationElementImpossible, TResultatBase)
TLX_RESULTAT_STANDARD(TResultatBaseModificationElementParDefautImpossible, TResultatBase)
TLX_RESULTAT_STANDARD(TResultatLettreOriginaleInexistante, TResultatBase)
TLX_RESULTAT_STANDARD(TResultatRepertoireLettresOriginalesInexistant, TResultatBase)
TLX_RESULTAT_STANDARD(TResultatBaseLoginDejaUtilise, TResultatBase)
TLX_RESULTAT_STANDARD(TResultatErreurFichierPhoto, TResultat)
TLX_RESULTAT_STANDARD(TResultatBaseSuppressionTableauPartielle, TResultatOperationTableau)
TLX_RESULTAT_STANDARD(TResultatBaseModificationTableauPartielle, TResultatOperationTableau)
TLX_RESULTAT_STANDARD(TResultatBaseCreationTableauPartielle, TResultatOperationTableau)
TLX_RESULTAT_STANDARD(TResultatCourrierModeleOriginalInexistant, TResultatBase)
TLX_RESULTAT_STANDARD(TResultatErreurFichierCourrier, TResultatBase)
TLX_RESULTAT_STANDARD(TResultatErreurLogiqueMetier, TResultatBase)

#undef TLX_RESULTAT_STANDARD

// New array results of the named class; ANombre other than 0 makes them tolerate articles
// that no longer exist.
void CreerResultatSuppressionTableauPartielle(int32_t ANombre, ComPtr<IResultat>& AResultat);
void CreerResultatModificationTableauPartielle(int32_t ANombre, ComPtr<IResultat>& AResultat);
void CreerResultatCreationTableauPartielle(int32_t ANombre, ComPtr<IResultat>& AResultat);

// A file that already exists, with its date: the message, then the date as an 8-byte real.
class TExceptionFichierExistant : public EExceptionSerialisable {
    TLX_EXCEPTION(TExceptionFichierExistant, EExceptionSerialisable)
public:
    using EExceptionSerialisable::EExceptionSerialisable;
    TExceptionFichierExistant(const String& AMessage, TDateTime ADateFichier)
        : EExceptionSerialisable(AMessage), FDateFichier(ADateFichier) {}

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TDateTime FDateFichier;
};
