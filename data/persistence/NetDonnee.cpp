#include "data/persistence/NetDonnee.h"

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/Rapport.h"
#include "foundation/rtl/Format.h"

#include <algorithm>

TLX_CLASS_IMPL(TCustomNetDonnee)

TCustomNetDonnee::TCustomNetDonnee(TObject* ANetBase, const String& ANom)
    : TObjetSerialisable(false), FNomDonnee(ANom), FNetBase(ANetBase) {
    if (ANetBase) FInfosNetBase = SupportsObjet<IInfosNetBase>(ANetBase).get();
}

TCustomNetDonnee::~TCustomNetDonnee() = default;

void TCustomNetDonnee::BeforeDestruction() {
    const auto abonnes = FOnDelete;
    for (const TOnDeleteCustomNetDonnee& abonne : abonnes) abonne(this);
    inherited::BeforeDestruction();
}

void TCustomNetDonnee::AjouterOnDelete(TOnDeleteCustomNetDonnee AAbonne) {
    if (std::find(FOnDelete.begin(), FOnDelete.end(), AAbonne) == FOnDelete.end())
        FOnDelete.push_back(AAbonne);
}

void TCustomNetDonnee::EnleverOnDelete(TOnDeleteCustomNetDonnee AAbonne) {
    std::erase(FOnDelete, AAbonne);
}

bool TCustomNetDonnee::EtatInclus(int32_t AEtat) const {
    return FInfosNetBase && (FInfosNetBase->GetModes() & (uint32_t(1) << AEtat)) != 0;
}

namespace {
// Runs the steps in order, gathering their results under ATitre; raises E with them at the end.
template <class E, class... F>
void Etapes(const String& ATitre, F&&... AEtapes) {
    ComPtr<IResultat> rapport;
    auto etape = [&](auto& AEtape) {
        ComPtr<IResultat> resultat;
        AEtape(resultat);
        AjouterResultatSous(rapport, resultat.get(), ATitre);
    };
    (etape(AEtapes), ...);
    if (rapport) throw E(rapport.get());
}
} // namespace

void TCustomNetDonnee::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    Etapes<EExceptionSerializationNetDonnee>(
        Format(netdonnee_messages::SErreurSerialisation, FNomDonnee),
        [&](ComPtr<IResultat>& r) { PreparerEcriture(r); },
        [&](ComPtr<IResultat>& r) { EcrireEntete(AFormateur, r); },
        [&](ComPtr<IResultat>& r) { EcrireDonnees(AFormateur, r); },
        [&](ComPtr<IResultat>& r) { TerminerEcriture(r); });
}

void TCustomNetDonnee::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    Etapes<EExceptionDeserializationNetDonnee>(
        Format(netdonnee_messages::SErreurDeserialisation, FNomDonnee),
        [&](ComPtr<IResultat>& r) { TraitementComplementaire(r); },
        [&](ComPtr<IResultat>& r) { LireEntete(AFormateur, r); },
        [&](ComPtr<IResultat>& r) { LireDonnees(AFormateur, r); },
        [&](ComPtr<IResultat>& r) { TraiterPostLecture(r); });
}

void TCustomNetDonnee::LireEntete(IFormatter*, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
}
void TCustomNetDonnee::LireDonnees(IFormatter*, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
}
void TCustomNetDonnee::TraitementComplementaire(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
}
void TCustomNetDonnee::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
}
void TCustomNetDonnee::EcrireEntete(IFormatter*, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
}
void TCustomNetDonnee::EcrireDonnees(IFormatter*, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
}
void TCustomNetDonnee::PreparerEcriture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
}
void TCustomNetDonnee::TerminerEcriture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
}
void TCustomNetDonnee::TraitementAnnexe1(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
}
void TCustomNetDonnee::TraitementAnnexe2(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
}

String TCustomNetDonnee::GetNomDeLaClasse() {
    return {};
}

void TCustomNetDonnee::TraiterCommande(TCommandeModification*, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
}

void TCustomNetDonnee::SetEnvoiPartiel(bool AValeur) {
    if (AValeur == FEnvoiPartiel) return;
    FEnvoiPartiel = AValeur;
    if (AValeur)
        DebuterEnvoiPartiel();
    else
        TerminerEnvoiPartiel();
}
