#include "exchange/nationalimport/BaseDbXMLSconetTlx.h"

#include "exchange/nationalbuild/RecuperationGEP.h"
#include "exchange/nationalimport/ArticlesDbSconetBEETlx.h"
#include "exchange/nationalimport/SelectionFichiersSconet.h"
#include "foundation/rtl/Format.h"
#include "foundation/objects/Progression.h"
#include "host/Patience.h"

#include <algorithm>

using namespace base_db_xml_sconet_tlx_messages;

TLX_CLASS_IMPL(TTableDbXMLSconetEleveEleveTlx)
TLX_CLASS_IMPL(TBaseDbXMLSconetTlx)


IFenetreChoixFichiersSconet*& FenetreChoixFichiersSconet() {
    static IFenetreChoixFichiersSconet* fenetre = nullptr;
    return fenetre;
}

bool ChoisirFichiersSconet(TBaseDbXMLSconetTlx* AImport, std::vector<std::unique_ptr<TFichierXML>>& AFichiers,
                           uint8_t AMode, bool& AAvecTraces, const String& ADossier) {
    if (IFenetreChoixFichiersSconet* fenetre = FenetreChoixFichiersSconet())
        return fenetre->Choisir(AImport, AFichiers, AMode, AAvecTraces, ADossier);
    // Headless: the given files, in their order, as a selection validated in the window.
    TSelectionFichiersSconet selection(AImport, AFichiers, AMode);
    selection.ValiderSelection(AImport->FichiersAChoisir);
    if (AMode == 0) {
        const TBaseDbXMLSconetTlx::TCasesFormulaire& cases = AImport->CasesAChoisir;
        selection.CocherImporter(cases.ImporterEleves);
        selection.CocherMettreAJour(cases.MettreAJourEleves);
        selection.CocherSuppression(cases.SupprimerVides);
        selection.CocherIgnorerSortis(cases.IgnorerSortis);
        selection.CocherAvecGroupes(cases.AvecGroupes);
    }
    return selection.BoutonConstruireActif() && selection.Construire();
}

int32_t TTableDbXMLSconetEleveEleveTlx::IndexTransfert() {
    // Modification date (field 15), then national identifier (field 3); removed after the walk.
    return AjouterIndex(u"EleveParDateModificationEtIdNational", {15, dtTriCroissant, 0, 3, dtTriCroissant, 0},
                        ruiSansRegle);
}

TBaseDbXMLSconetTlx::TBaseDbXMLSconetTlx(TBaseXiBrv* ABase) : FMiroir(CreerMiroirSconet(ABase)) {}

TBaseDbXMLSconetTlx::TBaseDbXMLSconetTlx(std::unique_ptr<IMiroirSconet> AMiroir) : FMiroir(std::move(AMiroir)) {}

TBaseDbXMLSconetTlx::~TBaseDbXMLSconetTlx() = default;

void TBaseDbXMLSconetTlx::SetModeTraitement(uint8_t AMode) {
    TypeModesRecuperationGEP& mode = RecuperationGEP().Mode;
    if (AMode == 0)
        mode = {MRG_ImporterEleves, MRG_MettreAJourEleves};
    else if (AMode == 1)
        mode = {MRG_IdentifiantsSeuls};
    else
        return;
    Mode = AMode;
}

void TBaseDbXMLSconetTlx::DeclarerFichiers(std::vector<TClasseFichierXML>& AClasses) {
    if (Mode != 1) return TBaseDbXMLSconet::DeclarerFichiers(AClasses);
    for (TClasseFichierXML c : {&TFichierXMLSconetGeographie::ClassInfo, &TFichierXMLSconetCommun::ClassInfo,
                                &TFichierXMLSconetNomenclature::ClassInfo, &TFichierXMLSconetEleve::ClassInfo,
                                &TFichierXMLSconetResponsable::ClassInfo})
        AjouterClasseFichier(AClasses, c);
}

bool TBaseDbXMLSconetTlx::ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& AFichiers,
                                          const String& ARepertoire) {
    return ChoisirFichiersSconet(this, AFichiers, Mode, AvecTraces, ARepertoire);
}

void TBaseDbXMLSconetTlx::AdapterDefinitionTable(TDefinitionTable& ADefinition, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    std::vector<TClasseArticle> candidats = {
        &TArticleDbSconetBEECommunUAJTlx::ClassInfo,          &TArticleDbSconetBEENomencMatiereTlx::ClassInfo,
        &TArticleDbSconetBEENomencSituationEmploiTlx::ClassInfo, &TArticleDbSconetBEENomencProfessionTlx::ClassInfo,
        &TArticleDbSconetBEENomencProvenanceTlx::ClassInfo,   &TArticleDbSconetBEENomencStatutEleveTlx::ClassInfo,
        &TArticleDbSconetBEENomencMotifSortieTlx::ClassInfo,  &TArticleDbSconetBEENomencPCSSituationTlx::ClassInfo,
        &TArticleDbSconetBEENomencLienParenteTlx::ClassInfo,  &TArticleDbSconetBEENomencContratTlx::ClassInfo};
    if (Mode == 1)
        candidats.insert(candidats.end(), {&TArticleDbSconetBEENomencMEFTlx::ClassInfo,
                                           &TArticleDbSconetBEENomencProgrammeTlx::ClassInfo,
                                           &TArticleDbSconetBEEEleveEleveTlxSynchro::ClassInfo,
                                           &TArticleDbSconetBEEPersonneTlxSynchro::ClassInfo,
                                           &TArticleDbSconetBEESynchroGeoPaysNationalite::ClassInfo,
                                           &TArticleDbSconetBEEGeoDepartementTlx::ClassInfo,
                                           &TArticleDbSconetBEESynchroGeoCommune::ClassInfo});
    else
        candidats.insert(candidats.end(), {&TArticleDbSconetBEEStructDivisionTlx::ClassInfo,
                                           &TArticleDbSconetBEENomencMEFTlx::ClassInfo,
                                           &TArticleDbSconetBEEStructMEFAppartenanceTlx::ClassInfo,
                                           &TArticleDbSconetBEENomencProgrammeTlx::ClassInfo,
                                           &TArticleDbSconetBEEStructGroupeTlx::ClassInfo,
                                           &TArticleDbSconetBEEStructDivisionsAppartenanceTlx::ClassInfo,
                                           &TArticleDbSconetBEEEleveEleveTlx::ClassInfo,
                                           &TArticleDbSconetBEEEleveStructuresTlx::ClassInfo,
                                           &TArticleDbSconetBEEEleveOptionEleveTlx::ClassInfo,
                                           &TArticleDbSconetBEERespResponsableEleveTlx::ClassInfo,
                                           &TArticleDbSconetBEEEleveScolariteAnDernierTlx::ClassInfo});
    for (TClasseArticle c : candidats)
        if (c->InheritsFrom(ADefinition.FClasseArticle)) {
            ADefinition.FClasseArticle = c;
            break;
        }
    if (ADefinition.FClasseArticle == &TArticleDbSconetBEEEleveEleveTlx::ClassInfo)
        ADefinition.FClasseTable = &TTableDbXMLSconetEleveEleveTlx::ClassInfo;
}

void TBaseDbXMLSconetTlx::VerifierAvantTransfert(ComPtr<IErreurStatut>& AErreur) {
    TBaseDbXMLSconet::VerifierAvantTransfert(AErreur);
    if (AErreur) return;
    if (!UAJ.empty()) {
        const uint32_t etablissement = FMiroir->EtablissementDeUAJ(UAJ);
        if (etablissement == 0) {
            AErreur = ErreurStatutDbXML(RS_UAINonTrouve, StatutUAINonTrouve);
            return;
        }
        FEtablissementATraiter = etablissement;
        AjouterEtablissementTraite(etablissement);
    }
    FMiroir->PreparerMiroir(Mode == 0, FEtablissementATraiter);
}

void TBaseDbXMLSconetTlx::TransfererTables(ComPtr<IErreurStatut>& AErreur) {
    // Closed also when the transfer raises.
    ComPtr<IProgression> patience = CreerPatienceSkinnee(RS_TransfertDonnees);
    TBaseDbXMLSconet::TransfererTables(AErreur);
}

void TBaseDbXMLSconetTlx::ApresTransfert(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    const TypeModesRecuperationGEP mode = RecuperationGEP().Mode;
    TypeOperationImportSconet operation;
    operation.Codification = Mode == 1;
    operation.ImporterEleves = mode.Contains(MRG_ImporterEleves);
    operation.MettreAJourEleves = mode.Contains(MRG_MettreAJourEleves);
    operation.AvecGroupes = mode.Contains(MRG_AvecGroupes);
    operation.BaseVide = BaseEtaitVide;
    FMiroir->RecupererEleves(EtablissementsTraites, NomsElevesEnErreur(), ModeSuppression, operation, RapportEleves);
}

void TBaseDbXMLSconetTlx::Importer(bool& AAbandon, ComPtr<IErreurStatut>& AErreur) {
    FMiroir->SuspendreTaches(true);
    struct TReprise {
        IMiroirSconet* Miroir;
        ~TReprise() { Miroir->SuspendreTaches(false); }
    } reprise{FMiroir.get()};
    BaseEtaitVide = FMiroir->BaseSansEleve();
    TBaseDbXMLSconet::Importer(AAbandon, AErreur);
}

TEcranPatienceImport* TBaseDbXMLSconetTlx::EcranPatience() {
    if (!FEcranPatience) {
        auto ecran = std::make_unique<TEcranPatienceImportSconet>();
        ecran->Titre = Format(RS_TitrePatience, String(RS_NomSource));
        ecran->Texte = RS_PreparationImport;
        FEcranPatience = std::move(ecran);
    }
    return FEcranPatience.get();
}

bool TBaseDbXMLSconetTlx::EleveEcarte(TArticleDbSconetBEEEleveEleve* AEleve) const {
    return AEleve && FEcartes.count(AEleve->GetNumero() - 1) != 0;
}

void TBaseDbXMLSconetTlx::AjouterEleveEcarte(TArticleDbSconetBEEEleveEleve* AEleve) {
    if (!AEleve || !FEcartes.insert(AEleve->GetNumero() - 1).second) return;
    if (!ElevesEcartes.Contient(AEleve) && !ElevesEnErreur.Contient(AEleve)) ElevesEcartes.Ajouter(AEleve);
}

void TBaseDbXMLSconetTlx::AjouterEleveEnErreur(TArticleDbSconetBEEEleveEleve* AEleve) {
    if (!AEleve || ElevesEnErreur.Contient(AEleve)) return;
    ElevesEnErreur.Ajouter(AEleve);
    FEcartes.insert(AEleve->GetNumero() - 1);
}

void TBaseDbXMLSconetTlx::AjouterEtablissementTraite(uint32_t AEtablissement) {
    if (AEtablissement != 0 &&
        std::find(EtablissementsTraites.begin(), EtablissementsTraites.end(), AEtablissement) ==
            EtablissementsTraites.end())
        EtablissementsTraites.push_back(AEtablissement);
}

std::vector<String> TBaseDbXMLSconetTlx::NomsElevesEnErreur() const {
    std::vector<String> noms;
    for (int32_t i = 0; i < ElevesEnErreur.NombreElements(); ++i)
        if (auto* eleve = static_cast<TArticleDbSconetBEEEleveEleve*>(ElevesEnErreur.GetArticle(i))) {
            noms.push_back(eleve->GetNom() + u" " + eleve->GetPrenom());
            eleve->Recycler();
        }
    return noms;
}

TDateTime TBaseDbXMLSconetTlx::PremierJourAnnee() {
    if (!FPremierJour) FPremierJour = FMiroir->PremierJourAnnee();
    return *FPremierJour;
}

