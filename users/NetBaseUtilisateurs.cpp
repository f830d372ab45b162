#include "users/NetBaseUtilisateurs.h"

#include "storage/NetDonneeNotification.h"
#include "users/NetTablesUtilisateurs.h"

#include <algorithm>

TLX_CLASS_IMPL(TNetBaseUtilisateurs)

void TNetBaseUtilisateurs::DefinirVersion(const String& AApplication, uint8_t ARelease,
                                          const std::vector<String>& ANomsAcceptes) {
    FVersionAEcrire = TypeVersion({3, 0, 3, ARelease}, AApplication);
    FNomsApplicationAcceptes.insert(FNomsApplicationAcceptes.end(), ANomsAcceptes.begin(), ANomsAcceptes.end());
}

bool TNetBaseUtilisateurs::EstNomApplicationAccepte(const String& ANom) const {
    if (AnsiSameText(ANom, FVersionAEcrire.NomApplication)) return true;
    return std::find(FNomsApplicationAcceptes.begin(), FNomsApplicationAcceptes.end(), ANom) !=
           FNomsApplicationAcceptes.end();
}

void TNetBaseUtilisateurs::EcrireEtatProfils(IFormatter* AFormateur) {
    if (FNetProfils) FNetProfils->EcrireControleNombreArticles(AFormateur);
}

void TNetBaseUtilisateurs::LireEtatProfils(IFormatter* AFormateur) {
    if (FNetProfils) FNetProfils->LireControleNombreArticles(AFormateur);
}

void TNetBaseUtilisateurs::SetBaseXi(TBaseXi* ABaseXi) {
    auto* base = dynamic_cast<TBaseXiUtilisateurs*>(ABaseXi);
    if (ABaseXi && !base) throw EInvalidCast(rtl_messages::SInvalidCast);
    FBaseUtilisateurs = base;
    TNetBaseTrans::SetBaseXi(ABaseXi);
}

void TNetBaseUtilisateurs::SetGestionnairesArticlesInitiaux(IGestionnaireArticlesInitiaux* AProfils,
                                                            IGestionnaireArticlesInitiaux* AUtilisateurs,
                                                            IGestionnaireArticlesInitiaux* AGroupes,
                                                            IGestionnaireArticlesInitiaux* AAffectations) {
    FGestionnaires[0] = AProfils;
    FGestionnaires[1] = AUtilisateurs;
    FGestionnaires[2] = AGroupes;
    FGestionnaires[3] = AAffectations;
}

void TNetBaseUtilisateurs::InstancierNetDonnees() {
    TNetBaseTrans::InstancierNetDonnees();
    FNetRazeVer = static_cast<TNetXiBaseUtilisateurs*>(TInstanciateurRazeVer::Instancier(this));
    FNetProfils = static_cast<TNetProfilServeur*>(TInstanciateurProfilServeur::Instancier(this));
    FNetUtilisateurs = static_cast<TNetXiBaseUtilisateurs*>(TInstanciateurUtilisateur::Instancier(this));
    FNetGroupes = static_cast<TNetXiBaseUtilisateurs*>(TInstanciateurGroupeUtilisateurs::Instancier(this));
    FNetAffectations = static_cast<TNetAffectationUtilisateur*>(TInstanciateurAffectationUtilisateur::Instancier(this));
    FNetNotifications = new TNetDonneeNotification(this);
    AjouterNetDonnee(FNetNotifications);
    for (TNetXiBaseUtilisateurs* table : {static_cast<TNetXiBaseUtilisateurs*>(FNetProfils), FNetUtilisateurs,
                                          FNetGroupes, static_cast<TNetXiBaseUtilisateurs*>(FNetAffectations)})
        if (table) table->SetInterventions(FInterventions.get());
    if (!FBaseUtilisateurs) return;
    const TClass classes[4] = {ClassOf<TXiProfilServeur>(), ClassOf<TXiUtilisateur>(), ClassOf<TXiGroupeUtilisateurs>(),
                               ClassOf<TXiAffectationUtilisateur>()};
    for (int i = 0; i < 4; ++i)
        if (FGestionnaires[i]) FBaseUtilisateurs->DeclarerGestionnaireArticlesInitiaux(classes[i], FGestionnaires[i].get());
}

void TNetBaseUtilisateurs::ApresLecture(IProgression* AProgression, ComPtr<IResultat>& AResultat) {
    TNetBaseTrans::ApresLecture(AProgression, AResultat);
    if (FInterventions) FInterventions->ApresLectureBase(GetVersionEcriture());
}

int32_t TNetBaseUtilisateurs::VerifierVersionLue(IListeNetFormatterClass* AClasses, int32_t ACode,
                                                 ComPtr<IResultat>& AResultat, TypeProduitVeltrane AProduit,
                                                 const TypeVersion& AVersion, TClasseNetFormatter AClasse) {
    const int32_t reponse = TNetBaseTrans::VerifierVersionLue(AClasses, ACode, AResultat, AProduit, AVersion, AClasse);
    return reponse < 0 ? reponse : 1;
}

void TNetBaseUtilisateurs::AppelerEnTransaction(const std::function<void()>& AAppel) {
    TBaseXiUtilisateurs* base = FBaseUtilisateurs;
    if (!base || base->ListeServices() != ListeServicesPropre()) {
        AAppel();
        return;
    }
    ComPtr<ITransactionBase> transaction;
    base->DebuterTransaction(false, transaction);
    const uint64_t sauvegardes = FSauvegardes;
    try {
        AAppel();
        transaction->Valider();
    } catch (...) {
        transaction->Annuler();
        if (FSauvegardes != sauvegardes) {
            try {
                ComPtr<IResultat> resultat;
                Ecrire(nullptr, nullptr, resultat);
            } catch (const std::exception&) {
            }
        }
        throw;
    }
}

void TNetBaseUtilisateurs::CopierDepuis(TNetBase* ABase) {
    TNetBaseTrans::CopierDepuis(ABase);
    if (auto* autre = dynamic_cast<TNetBaseUtilisateurs*>(ABase)) FVersionAEcrire = autre->FVersionAEcrire;
}
