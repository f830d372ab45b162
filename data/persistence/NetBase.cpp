#include "data/persistence/NetBase.h"

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/ExceptionNet.h"
#include "data/persistence/FichierNetBase.h"
#include "data/persistence/FichiersAnnexes.h"
#include "data/persistence/LectureEcritureCommandesModifications.h"
#include "data/persistence/NetXi.h"
#include "data/persistence/PersistanceBidonPourIdentsAuto.h"
#include "data/persistence/Rapport.h"
#include "data/verification/ServiceVerifiables.h"
#include "data/verification/VerificateurBase.h"
#include "data/xi/Publisher.h"
#include "data/xi/XiClientServeur.h"
#include "foundation/files/File.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/math/VqFactoryGUID.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/Erreur.h"
#include "host/InvocateurMultiple.h"

TLX_CLASS_IMPL(TNetBase)

using namespace netbase_messages;

TNetBase::TNetBase(int32_t ANumeroBase, TGestionnaireInvocateursMultiples* AInvocateurs,
                   IPersonnalisationNetBase* APersonnalisation, TypeModesNetBase AModes, TBaseXi* ABaseXi)
    : TObjetInterfacable(false), FNumeroBase(ANumeroBase), FInvocateurs(AInvocateurs), FModes(AModes),
      FBaseXi(ABaseXi), FPersonnalisationCreation(APersonnalisation) {}

TNetBase::~TNetBase() = default;

void TNetBase::Initialiser() {
    if (FInitialise) return;
    FInitialise = true;
    FEvenements = std::make_unique<TGestionnaireInvocateursMultiples>();
    // Without persistence the base keeps no customisation (no handler, no service, no
    // customisation calls), but still takes its file and formats from it: a working copy
    // writes through them.
    IPersonnalisationNetBase* personnalisation = FPersonnalisationCreation.get();
    if (!EtatInclus(etats_netbase::SansPersistance)) FPersonnalisation = personnalisation;
    if (personnalisation) personnalisation->GetListeNetFormatterClass(FListeFormatterClass);
    FVersion = {};
    FVersionEcriture = {};
    SetBaseXi(FBaseXi);
    if (personnalisation) {
        personnalisation->GetContexteSerialisation(this, FContexte);
        personnalisation->CreerFichier(this, FFichier);
    }
    if (FFichier) {
        FFichier->SetInvocateurs(FInvocateurs);
        FFichier->SetNom(String());
    }
    if (FListeFormatterClass)
        FLectureEcritureCommandes = std::make_unique<TLectureEcritureCommandesModifications>(
            FListeFormatterClass.get(), FContexte.get());
    if (personnalisation)
        personnalisation->CreerControleurModifications(FEvenements.get(), this, this,
                                                       FControleurModifications);
}

void TNetBase::BeforeDestruction() {
    FControleursPostLecture.clear();
    FControleursPreEcriture.clear();
    FEcouteurModeOuverture = nullptr;
    FCompactage = nullptr;
    FEcouteurCommandes = nullptr;
    OublierConvertisseurs();
    FListeServicesPropre = nullptr;
    FListeServicesRemplacement = nullptr;
    FListeServices = nullptr;
    FLectureEcritureCommandes.reset();
    if (FVerificateur) TSingletonVerifiables::Enlever(static_cast<IVerifiable*>(FVerificateur.get()));
    OublierNetDonnees();
    FBaseXi = nullptr;
    if (FEvenements) Declencher(evt_DestructionBase);
    while (!FObjetsAttaches.empty()) FObjetsAttaches.pop_back();
    FEvenements.reset();
    FVerificateur.reset();
    inherited::BeforeDestruction();
}

// Virtual operations ----------------------------------------------------------------------------

bool TNetBase::EstChargee() {
    return EtatInclus(etats_netbase::Chargee);
}

void TNetBase::SetBaseXi(TBaseXi* ABaseXi) {
    FBaseXi = ABaseXi;
    MettreAJourServices();
}

void TNetBase::AvantLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
}

void TNetBase::ApresLecture(IProgression*, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
}

void TNetBase::ApresEnregistrerSous(const String&, IProgression*) {}

void TNetBase::InstancierNetDonnees() {
    InstancierNetDonneesComplementaires();
}

void TNetBase::CopierDepuis(TNetBase* ABase) {
    FProduitEcriture = ABase->FProduitEcriture;
    if (ABase->FNomFichier != FNomFichier) SetNomFichier(ABase->FNomFichier, true);
}

void TNetBase::TraiterEtape(int32_t, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
}

int32_t TNetBase::VerifierVersionLue(IListeNetFormatterClass*, int32_t ACode, ComPtr<IResultat>& AResultat,
                                     TypeProduitVeltrane, const TypeVersion& AVersion, TClasseNetFormatter) {
    AResultat = nullptr;
    if (ACode == 1 && TypeVersion(AVersion, 3) > TypeVersion(GetVersionProgramme(), 3)) {
        AResultat = NouvelleErreur(SLectureUlterieureImpossible);
        return -1;
    }
    return 0;
}

bool TNetBase::OuvrirFichier(const TModesOuvertureFichier& AModes, IEcouteurModeOuverture* AEcouteur) {
    FResultatOuverture = nullptr;
    if (!FFichier) return false;
    const bool creation =
        EtatInclus(etats_netbase::CreationFichier) || EtatInclus(etats_netbase::CopieTravail);
    for (size_t i = 0; i < AModes.size(); ++i) {
        FFichier->FermerFichier();
        ComPtr<IResultat> resultat;
        try {
            if (creation)
                FFichier->Creer(AModes[i], resultat);
            else
                FFichier->Ouvrir(AModes[i], EtatInclus(etats_netbase::Ecriture), resultat);
        } catch (const Exception& e) {
            resultat = NouvelleErreur(e.Message());
        }
        if (!resultat) {
            FModeOuverture = AModes[i];
            if (AEcouteur) AEcouteur->ModeObtenu(AModes[i]);
            return true;
        }
        FResultatOuverture = resultat;
        FFichier->FermerFichier();
        if (AEcouteur) AEcouteur->EchecOuverture(AModes[i], i + 1 < AModes.size() ? AModes[i + 1] : 0);
    }
    return false;
}

void TNetBase::GetExtensionsAConserver(std::vector<String>& AExtensions) {
    AExtensions.clear();
}

bool TNetBase::AvecParametresUtilisateurs(bool) {
    return false;
}

bool TNetBase::AvecControleFinLecture() {
    return true;
}

bool TNetBase::ChoisirFichier(const String&, String& ANom) {
    ANom.clear();
    return false;
}

bool TNetBase::ApresLectureVersion(const TypeVersion&, IProgression*) {
    return true;
}

void TNetBase::Fermer(bool) {
    // No class of the system enables user parameters: there are none to save.
    if (FFichier) FFichier->FermerFichier();
    ViderBase();
}

bool TNetBase::SupprimerFichiersHomonymes() {
    if (!FFichier || !FFichier->PeutSupprimerHomonymes()) return false;
    // A working copy named like its source with another extension finds the source's file among
    // its homonyms. That file is open and is the live base: it stays, as a locked file would.
    const String fichierSource =
        FSource && !FSource->FNomFichier.empty() ? ExpandFileName(FSource->FNomFichier) : String();
    auto supprimer = [&](const String& AFichier) {
        return (!fichierSource.empty() && ExpandFileName(AFichier) == fichierSource) ||
               TFile::Delete(AFichier);
    };
    bool tout = true;
    for (const String& fichier : ListerFichiersAnnexes(FNomFichier, {}, nullptr, false, true))
        tout = supprimer(fichier) && tout;
    if (TFile::Exists(FNomFichier)) tout = supprimer(FNomFichier) && tout;
    return tout;
}

void TNetBase::GetVersionProgramme(TypeVersion& AVersion) {
    AVersion = {};
    if (auto version = ExtensionDe<IVersionApplication>()) version->GetVersion(AVersion);
}

TNetXi* TNetBase::DeclarerNetClasse(TClasseNetXi AClasseNet, TClass AClasseXi,
                                    const std::vector<uint8_t>& ANumerosVersion, const String& ANom) {
    TXiClientServeur_* table = FBaseXi ? FBaseXi->GetTableFromType(AClasseXi) : nullptr;
    TypeVersion version;
    version.Numeros = ANumerosVersion;
    if (AClasseNet && FVersion >= version) {
        TNetXi* netTable =
            AClasseNet->Construire(this, version, FControleurModifications.get(), ANom, table, FBaseXi);
        if (!netTable) throw EAbstractError(rtl_messages::SAbstractError);
        netTable->SetDictionnaireConvertisseurs(FConvertisseurs.get());
        AjouterNetDonnee(netTable);
        FTables.push_back(netTable);
        return netTable;
    }
    if (table)
        table->SetGestionnaireOperations(
            ComPtr<IPersistanceXi>(new TPersistanceBidonPourIdentsAuto(table)).get());
    return nullptr;
}

void TNetBase::PreparerBaseXi() {
    if (!FBaseXi) return;
    FBaseXi->Publisher()->InhiberEvenementsBase();
    try {
        FBaseXi->ViderTables();
        FBaseXi->ApresVidage();
    } catch (...) {
        FBaseXi->Publisher()->DesinhiberEvenementsBase();
        throw;
    }
    FBaseXi->Publisher()->DesinhiberEvenementsBase();
    if (FPersonnalisation) FPersonnalisation->CompleterBaseXi(this, FBaseXi);
}

void TNetBase::Vider() {
    if (FPersonnalisation) {
        FPersonnalisation->ApresVidage(this);
        FPersonnalisation->ApresFermeture(this);
    }
    ExclureEtat(etats_netbase::Chargee);
    Declencher(evt_ChargementBaseChange);
    SetNomFichier(String(), true);
    FListeServicesPropre = nullptr;
    FListeServicesRemplacement = nullptr;
    MettreAJourServices();
    if (FBaseXi) FBaseXi->ViderTables();
}

void TNetBase::LireParametresUtilisateurs(IFormatter*, IProgression*) {}

String TNetBase::NomFichierParametresUtilisateur(uint8_t A, uint32_t B, uint8_t C) {
    return NomFichierUtilisateur(FNomFichier, A, B, C, fichiers_annexes::SExtensionParametresUtilisateur);
}

String TNetBase::NomFichierImport(uint8_t A, uint32_t B, uint8_t C) {
    return NomFichierUtilisateur(FNomFichier, A, B, C, fichiers_annexes::SExtensionImport);
}

void TNetBase::ApresLectureParametres(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
}

void TNetBase::EcrireParametresUtilisateurs(IFormatter*, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
}

void TNetBase::ApresParametresUtilisateurs(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
}

String MotifNomBaseRefuse(const String& ANomFichier) {
    const auto refuse = [&](size_t i) {
        const char16_t c = ANomFichier[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < ANomFichier.size() && ANomFichier[i + 1] >= 0xDC00 &&
            ANomFichier[i + 1] < 0xE000)
            return false; // a pair: one character
        if (c >= 0xDC00 && c < 0xE000 && i > 0 && ANomFichier[i - 1] >= 0xD800 && ANomFichier[i - 1] < 0xDC00)
            return false;
        return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029 || c == 0xFFFE || c == 0xFFFF ||
               (c >= 0xD800 && c < 0xE000);
    };
    String montre = ANomFichier, premier;
    for (size_t i = 0; i < ANomFichier.size(); ++i)
        if (refuse(i)) {
            if (premier.empty()) premier = IntToHex(ANomFichier[i], 4);
            montre[i] = u'?';
        }
    return premier.empty() ? String() : Format(SNomBaseControle, montre, premier);
}

bool TNetBase::SetNomFichier(const String& ANom, bool ANomSeulement) {
    const String ancien = FNomFichier;
    const String nom = ANom.empty() ? String() : ExpandFileName(ANom);
    bool resultat = true;
    if (ANomSeulement || !FFichier) {
        FNomFichier = nom;
    } else {
        ComPtr<IResultat> erreur;
        const String nomFichier = FFichier->GetNom();
        FFichier->Renommer(nom, false, erreur);
        if (erreur) {
            FFichier->SetNom(nomFichier);
            resultat = false;
        } else {
            FNomFichier = FFichier->GetNom();
        }
    }
    if (resultat && FNomFichier != ancien) Declencher(evt_NomBaseChange);
    return resultat;
}

// Interfaces ------------------------------------------------------------------------------------

bool TNetBase::ReserverFlush() {
    if (FFlushReserve) return false;
    FFlushReserve = true;
    return true;
}

void TNetBase::Flush() {
    FFlushReserve = false;
    if (!FFichier || !FFichier->EcrituresEnAttente()) return;
    try {
        FFichier->FlushFichier();
    } catch (const EExceptionEcritureFichierPhysique&) {
        if (ComPtr<IJournauxEvenements> journaux; TrouverJournauxEvenements(journaux))
            journaux->Ecrire(SSourceJournal, priorites_journal::Anomalie, STitreFlush, SFermetureSurFlush, 1);
        ViderBase();
        throw EExceptionArretServeurNecessaire(NouvelleErreur(SErreurFlush).get());
    }
}

void TNetBase::SetCommandesActives(bool AValeur) {
    FCommandesActives = AValeur;
    if (AValeur && FEcouteurCommandes) FEcouteurCommandes->TraiterCommandes(this);
}

TypeVersion TNetBase::GetVersionProgramme() {
    TypeVersion version;
    GetVersionProgramme(version);
    return version;
}

uint32_t TNetBase::GetModes() {
    uint32_t modes = 0;
    for (uint8_t i = 0; i < 32; ++i)
        if (FModes.Contains(i)) modes |= uint32_t(1) << i;
    return modes;
}

bool TNetBase::GetCreerArticlesInitiaux() {
    return EtatInclus(etats_netbase::LectureFlux) && !EtatInclus(etats_netbase::SansEffetLectureFlux);
}

TCustomNetDonnee* TNetBase::GetNetDonneeParNom(const String& ANom) {
    // Without a translator the name is looked up as it stands (every transaction asks for its
    // settings block by name).
    if (!FTranslateur) {
        const auto it = FNetDonnees.find(ANom);
        return it == FNetDonnees.end() ? nullptr : it->second;
    }
    String nom = ANom;
    FTranslateur->TraduireNomNetDonnee(ANom, FVersionEcriture, nom);
    const auto it = FNetDonnees.find(nom);
    return it == FNetDonnees.end() ? nullptr : it->second;
}

TNetXi* TNetBase::GetNetTableParNom(const String& ANom) {
    String nom = ANom;
    if (FTranslateur) FTranslateur->TraduireNomNetDonnee(ANom, FVersionEcriture, nom);
    for (TNetXi* table : FTables)
        if (table->NomDonnee() == nom) return table;
    return nullptr;
}

void TNetBase::AjouterNetDonnee(TCustomNetDonnee* ANetDonnee) {
    FNetDonneesPossedees.emplace_back(ANetDonnee);
    FNetDonnees[ANetDonnee->NomDonnee()] = ANetDonnee;
    ++FGenerationNetDonnees;
    if (FFichier) FFichier->EnregistrerNetDonnee(ANetDonnee);
    if (EtatInclus(etats_netbase::EnvoiPartiel)) ANetDonnee->SetEnvoiPartiel(true);
}

std::unique_ptr<TNetBase> TNetBase::CreerCopieDeTravail() {
    TypeModesNetBase modes;
    modes.Include(etats_netbase::SansPersistance);
    const auto* classe = static_cast<const TDescripteur*>(ClassType());
    std::unique_ptr<TNetBase> copie(
        classe->Construire(FNumeroBase, FInvocateurs, FPersonnalisationCreation.get(), modes, FBaseXi));
    if (!copie) throw EAbstractError(rtl_messages::SAbstractError);
    copie->Initialiser();
    copie->FIdentifiantBase = FIdentifiantBase;
    copie->FEcouteurModeOuverture = FEcouteurModeOuverture;
    copie->FGestionnaireVerrouillage = FGestionnaireVerrouillage;
    copie->FSource = this;
    copie->CopierDepuis(this);
    // The copy writes through its own blocks, over the same base of tables.
    copie->FVersion = FVersion;
    if (!(FVersion == TypeVersion())) copie->InstancierNetDonnees();
    return copie;
}

// Mode set, versions, identifier ----------------------------------------------------------------

void TNetBase::InclureEtat(int32_t AEtat) {
    if (EtatInclus(AEtat)) return;
    FModes.Include(uint8_t(AEtat));
    for (TNetXi* table : FTables) table->DebuterEtat(AEtat);
    if (AEtat == etats_netbase::EnvoiPartiel)
        for (auto& donnee : FNetDonneesPossedees) donnee->SetEnvoiPartiel(true);
}

void TNetBase::ExclureEtat(int32_t AEtat) {
    if (!EtatInclus(AEtat)) return;
    FModes.Exclude(uint8_t(AEtat));
    for (TNetXi* table : FTables) table->TerminerEtat(AEtat);
    if (AEtat == etats_netbase::EnvoiPartiel)
        for (auto& donnee : FNetDonneesPossedees) donnee->SetEnvoiPartiel(false);
}

void TNetBase::SetVersion(const TypeVersion& AVersion, bool ALecture) {
    const TypeVersion zero;
    if (ALecture && !GetCreerArticlesInitiaux() && !(AVersion == zero) && !(AVersion == FVersion)) {
        // The blocks kept below (same layout) must not go on pointing at a dictionary freed here.
        OublierConvertisseurs();
        FConvertisseurs = std::make_unique<TDictionnaireConvertisseurs>();
    }
    if (TypeVersion(AVersion, 3) == TypeVersion(FVersion, 3)) {
        FVersion = AVersion;
        if (ALecture) FVersionEcriture = AVersion;
        return;
    }
    if (!(FVersion == zero) && FVersion < TypeVersion(AVersion, 2)) RenouvelerIdentifiantBase();
    FVersion = AVersion;
    if (ALecture) FVersionEcriture = AVersion;
    OublierNetDonnees();
    if (FVersion == zero) {
        FVersionEcriture = {};
        return;
    }
    InstancierNetDonnees();
    if (TypeVersion(FVersion, 3) < TypeVersion(GetVersionProgramme(), 3))
        InclureEtat(etats_netbase::Conversion);
    else
        ExclureEtat(etats_netbase::Conversion);
}

String TNetBase::GetIdentifiantBase() const {
    return EtatInclus(etats_netbase::SansIdentifiant) ? String() : FIdentifiantBase;
}

void TNetBase::RenouvelerIdentifiantBase() {
    FIdentifiantBase = TVqFactoryGUID::CreateGUID();
}

void TNetBase::InstallerVerificateur(TVerificateurBase* AVerificateur) {
    if (FVerificateur) TSingletonVerifiables::Enlever(static_cast<IVerifiable*>(FVerificateur.get()));
    FVerificateur.reset(AVerificateur);
    if (FVerificateur) TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(FVerificateur.get()));
}

// Services, file --------------------------------------------------------------------------------

void TNetBase::SetListeServicesPropre(IListeServicesInvocables* AListe) {
    FListeServicesPropre = AListe;
    MettreAJourServices();
}

void TNetBase::SetListeServicesRemplacement(IListeServicesInvocables* AListe) {
    FListeServicesRemplacement = AListe;
    MettreAJourServices();
}

void TNetBase::DebuterSimulationClient() {
    ++FCompteurSimulationClient;
    MettreAJourServices();
}

void TNetBase::TerminerSimulationClient() {
    if (FCompteurSimulationClient > 0) --FCompteurSimulationClient;
    MettreAJourServices();
}

void TNetBase::MettreAJourServices() {
    FListeServices =
        FListeServicesRemplacement ? FListeServicesRemplacement.get() : FListeServicesPropre.get();
    if (!FBaseXi || EtatInclus(etats_netbase::SansPersistance)) return;
    FBaseXi->SetListeServices(FCompteurSimulationClient > 0 ? FListeServicesPropre.get() : FListeServices);
}

bool TNetBase::Reouvrir(bool AFlag) {
    if (!FFichier) return false;
    try {
        FFichier->Reouvrir(AFlag);
    } catch (const Exception&) {
        return false;
    }
    return true;
}

void TNetBase::EcrireDansFormatterTaille(TBinaryFormatterWithSize* AFormateur, bool AReouvrir) {
    if (AReouvrir && !Reouvrir(true))
        throw EExceptionEcritureFichier(NouvelleErreur(Format(u"%s : %s", SErreurEcritureBase, FNomFichier)).get());
    if (FFichier) FFichier->EcrireDansFormatter(AFormateur);
}

// Events and clearing ---------------------------------------------------------------------------

void TNetBase::Declencher(TypeEvenementNetBase AEvenement) {
    if (FEvenements) FEvenements->Creer<TEvenementNetBase>().Invoquer(this, AEvenement);
}

void TNetBase::AttacherObjet(std::unique_ptr<TObject> AObjet) {
    if (!AObjet) return;
    for (auto& objet : FObjetsAttaches)
        if (objet->ClassType() == AObjet->ClassType()) {
            objet = std::move(AObjet);
            return;
        }
    FObjetsAttaches.push_back(std::move(AObjet));
}

TObject* TNetBase::ObjetAttache(TClass AClasse) const {
    for (const auto& objet : FObjetsAttaches)
        if (objet->ClassType() == AClasse) return objet.get();
    return nullptr;
}

void TNetBase::NotifierBaseXi(TypeOperationOuverture AOperation) {
    if (FInvocateurs && FBaseXi) FInvocateurs->Creer<TNotifOpenCloseBaseXi>().Invoquer(FBaseXi, AOperation);
}

void TNetBase::ViderBase() {
    NotifierBaseXi(cNotifAvantFermeture);
    Declencher(evt_AvantFermetureBase);
    Vider();
    NotifierBaseXi(cNotifApresFermeture);
}

void TNetBase::OublierNetDonnees() {
    FTables.clear();
    FNetDonnees.clear();
    ++FGenerationNetDonnees;
    // The last registered first: a later block may refer to an earlier one.
    while (!FNetDonneesPossedees.empty()) FNetDonneesPossedees.pop_back();
}

void TNetBase::OublierConvertisseurs() {
    for (TNetXi* table : FTables) table->SetDictionnaireConvertisseurs(nullptr);
    FConvertisseurs.reset();
}
