#include "host/Journaux.h"

#include "host/EventLogger.h"
#include "host/JournalEvenementsHTML.h"

TLX_CLASS_IMPL(TCategorie)
TLX_CLASS_IMPL(TCustomJournalEvenements)
TLX_CLASS_IMPL(TJournaux)

TCategorie::TCategorie(const String& AIdent, const String& ANom, const String& ADescription,
                       int32_t AIDMessages, bool AObligatoire, uint32_t ANiveauActivationMax,
                       uint32_t ANiveauActivation)
    : FIdent(AIdent), FNom(ANom), FDescription(ADescription), FObligatoire(AObligatoire),
      FIDMessages(AIDMessages), FNiveauActivation(ANiveauActivation),
      FNiveauActivationMax(ANiveauActivationMax) {}

TCustomJournalEvenements::TCustomJournalEvenements() : TObjetInterfacable(true) {
    AjouterCategorie(u"Interne", u"Interne", u"Interne", 1, true, 1, 1);
}

void TCustomJournalEvenements::AjouterCategorie(const String& ACle, const String& ANom,
                                                const String& ADescription, int32_t AIDMessages,
                                                bool AObligatoire, uint32_t ANiveauActivationMax,
                                                uint32_t ANiveauActivation) {
    FCategories[ACle] = std::make_unique<TCategorie>(ACle, ANom, ADescription, AIDMessages, AObligatoire,
                                                     ANiveauActivationMax, ANiveauActivation);
}

TCategorie* TCustomJournalEvenements::SetNiveauActivation(const String& ACle, uint32_t ANiveau) {
    TCategorie* c = GetCategorie(ACle);
    if (c) c->SetNiveauActivation(ANiveau);
    return c;
}

TCategorie* TCustomJournalEvenements::GetCategorie(const String& ACle) const {
    auto it = FCategories.find(ACle);
    return it == FCategories.end() ? nullptr : it->second.get();
}

bool TCustomJournalEvenements::EstActive(const String& ACle, uint32_t ANiveau) const {
    TCategorie* c = GetCategorie(ACle);
    return c && c->NiveauActivation() >= ANiveau;
}

TJournaux::TJournaux() : TObjetInterfacable(true) {}

ComPtr<IJournalEvenements> TJournaux::CreerJournal(uint8_t ANumero) {
    if (ANumero == 0) return ComPtr<IJournalEvenements>(new TJournalEvenementsHTML(u"", u"", u""));
    return ComPtr<IJournalEvenements>(new TJournalEvenementsWindows());
}

void TJournaux::Initialiser() {
    // The system log first: it tells of a file journal that cannot be kept, whose failure
    // then goes to the caller.
    FJournaux[1] = CreerJournal(1);
    FInitialise = true;
    try {
        FJournaux[0] = CreerJournal(0);
    } catch (const Exception& e) {
        if (FJournaux[1])
            FJournaux[1]->Ecrire(u"Interne", priorites_journal::Anomalie, u"Journal d'évènements",
                                 e.Message(), 1);
        throw;
    }
}

void TJournaux::Ecrire(const String& ACategorie, const String& APriorite, const String& AInfos,
                       const String& ADetail, uint32_t ANiveau) {
    if (!FInitialise) return GarderEvenementEnAttente(ACategorie, APriorite, AInfos, ADetail, ANiveau);
    for (uint8_t i = 0; i < NombreJournaux; ++i)
        if (FJournaux[i] && FActifs[i]) FJournaux[i]->Ecrire(ACategorie, APriorite, AInfos, ADetail, ANiveau);
}

void TJournaux::AjouterCategorie(const String& ACle, const String& ANom, const String& ADescription,
                                 int32_t AIDMessages, bool AObligatoire, uint32_t ANiveauActivationMax,
                                 uint32_t ANiveauActivation) {
    for (auto& j : FJournaux)
        if (j)
            j->AjouterCategorie(ACle, ANom, ADescription, AIDMessages, AObligatoire, ANiveauActivationMax,
                                ANiveauActivation);
}

void TJournaux::SetNiveauActivation(const String& ACle, uint32_t ANiveau) {
    for (auto& j : FJournaux)
        if (j) j->SetNiveauActivation(ACle, ANiveau);
}

void TJournaux::SetJournalActif(uint8_t ANumero, bool AActif) {
    if (ANumero < NombreJournaux) FActifs[ANumero] = AActif;
}

void TJournaux::GetJournal(uint8_t ANumero, ComPtr<IJournalEvenements>& AJournal) {
    AJournal = ANumero < NombreJournaux ? FJournaux[ANumero] : nullptr;
}

void TJournaux::GetNomFichier(uint8_t ANumero, String& ANomFichier) {
    ANomFichier.clear();
    ComPtr<IJournalEvenements> j;
    GetJournal(ANumero, j);
    if (auto f = Supports<IJournalEvenementsFichier>(j)) f->GetNomFichier(ANomFichier);
}

TStream* TJournaux::GetFlux(uint8_t ANumero) {
    ComPtr<IJournalEvenements> j;
    GetJournal(ANumero, j);
    auto f = Supports<IJournalEvenementsFichier>(j);
    return f ? f->GetFlux() : nullptr;
}

void TJournaux::Afficher(uint8_t ANumero) {
    ComPtr<IJournalEvenements> j;
    GetJournal(ANumero, j);
    if (j) j->Afficher();
}
