#include "foundation/serialisation/Resultat.h"

#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/CustomFormatter.h"

TLX_CLASS_IMPL(TResultat)
TLX_CLASS_IMPL(TResultatAvecTitre)
TLX_CLASS_IMPL(EResultat)
TLX_CLASS_IMPL(EResultatAnnulation)
TLX_CLASS_IMPL(TInstanciateurEResultat)

namespace {
// The unit's initialisation: these classes can be read from the start, before this process
// has written any of them.
struct TInitialisationResultat {
    TInitialisationResultat() {
        EResultat::ClassInfo.DeclarerMetaInfoClasse();
        EResultatAnnulation::ClassInfo.DeclarerMetaInfoClasse();
        TResultat::ClassInfo.DeclarerMetaInfoClasse();
        TResultatAvecTitre::ClassInfo.DeclarerMetaInfoClasse();
    }
} g_initialisationResultat;
} // namespace

// TResultat ------------------------------------------------------------------------------------

TResultat::TResultat(bool) : TObjetSerialisable(true) {}

void TResultat::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    AFormateur->WriteInteger(int32_t(FResultats.size()));
    for (const ComPtr<IResultat>& resultat : FResultats) AFormateur->WriteInterface(resultat.get(), AFormat);
}

void TResultat::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    int32_t nombre = 0;
    AFormateur->ReadInteger(nombre);
    // Each child takes at least its class identity, a string: a count that the stream cannot
    // hold is an error, strict or not (a formatter that is not strict would otherwise read
    // nothing that many times).
    TStream* flux = AFormateur->GetStream();
    if (int64_t(nombre) * 4 > flux->Size() - flux->Position()) throw EReadError(rtl_messages::SReadError);
    for (int32_t i = 0; i < nombre; ++i) {
        ComPtr<IInterface> lu = AFormateur->ReadInterface(AFormat);
        if (auto resultat = Supports<IResultat>(lu))
            FResultats.push_back(std::move(resultat));
        else
            LibererObjetLu(lu);
    }
}

void TResultat::GetLibelle(String& ALibelle) {
    ALibelle.clear();
}

void TResultat::Declencher() {
    if (EstAnnulation()) throw EResultatAnnulation(static_cast<IResultat*>(this));
    throw EResultat(static_cast<IResultat*>(this));
}

void TResultat::GetTousResultats(IResultats& AResultats) {
    std::vector<IResultats> descendants(FResultats.size());
    size_t taille = FResultats.size();
    for (size_t i = 0; i < FResultats.size(); ++i) {
        FResultats[i]->GetTousResultats(descendants[i]);
        taille += descendants[i].size();
    }
    IResultats tous;
    tous.reserve(taille);
    for (size_t i = 0; i < FResultats.size(); ++i) {
        tous.push_back(FResultats[i]);
        tous.insert(tous.end(), descendants[i].begin(), descendants[i].end());
    }
    AResultats = std::move(tous);
}

void TResultat::AjouterResultat(IResultat* AResultat) {
    if (AResultat) FResultats.emplace_back(AResultat);
}

void TResultat::AjouterA(IResultat* ACible) {
    if (ACible) ACible->AjouterResultat(this);
}

void TResultatAvecTitre::GetTitre(String& ATitre) {
    ATitre.clear();
}

// EResultat ------------------------------------------------------------------------------------

EResultat::EResultat(IResultat* AResultat) {
    DefinirResultat(AResultat);
}

void EResultat::DefinirResultat(ComPtr<IResultat> AResultat) {
    FResultat = std::move(AResultat);
    if (!FResultat) return;
    String libelle;
    FResultat->GetLibelle(libelle);
    SetMessage(std::move(libelle));
}

void EResultat::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    AFormateur->WriteString(Message());
    AFormateur->WriteInterface(FResultat.get(), AFormat);
}

void EResultat::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    ComPtr<IInterface> lu = AFormateur->ReadInterface(AFormat);
    auto resultat = Supports<IResultat>(lu);
    if (!resultat) LibererObjetLu(lu);
    FResultat = nullptr;
    if (resultat) DefinirResultat(std::move(resultat));
}

void EResultat::DeclarerInstanciateurs(TClasseExceptionSerialisable Self, IMetaInfoClasse* AMetaInfo) {
    AMetaInfo->AjouterInterface(IInstanciateur::IID,
                                new TInstanciateurEResultat(static_cast<const TDescripteurEResultat*>(Self)));
}

void EResultat::AjouterResultatParent(IResultat* AParent) {
    if (!AParent) return;
    if (FResultat) FResultat->AjouterA(AParent);
    DefinirResultat(AParent);
}

TObject* TInstanciateurEResultat::Instancier() {
    return static_cast<const TDescripteurEResultat*>(FClasse)->Construire(static_cast<IResultat*>(nullptr));
}

// Texts ------------------------------------------------------------------------------------------

String TexteResultats(IResultat* AResultat, bool AAvecTitres, const String& ASeparateur) {
    String texte;
    if (!AResultat) return texte;
    AResultat->GetLibelle(texte);
    IResultats tous;
    AResultat->GetTousResultats(tous);
    for (const ComPtr<IResultat>& resultat : tous) {
        texte += ASeparateur;
        if (AAvecTitres)
            if (auto avecTitre = Supports<IResultatAvecTitre>(resultat)) {
                String titre;
                avecTitre->GetTitre(titre);
                texte += titre;
                texte += u"\r\n";
            }
        String libelle;
        resultat->GetLibelle(libelle);
        texte += libelle;
    }
    return texte;
}
