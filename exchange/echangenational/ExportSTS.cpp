// The export road's preparation and checks of the exchange's controller: the base made ready, the
// establishment's and the entities' conformity, the groups' names in the document, the default
// path and the warnings shown after an export.

#include "exchange/echangenational/ImportExportSTS.h"
#include "exchange/echangenational/NomsGroupesSTS.h"
#include "exchange/echangenational/ElementsSTS.h"
#include "exchange/echangenational/XMLWriter.h"

#include "exchange/echangenational/base/OperationsBaseSTS.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/rtl/Format.h"
#include "platform/FileSystem.h"

#include <filesystem>
#include <system_error>

namespace echange_national {

void TImportExport::PreparerLesGroupes(uint32_t AEtablissementBase, bool APlusieursEtablissements) {
    FNumeroEtablissementBase = AEtablissementBase;
    FPlusieursEtablissements = APlusieursEtablissements;
    FExportGroupes.clear();
    base_sts::ChoisirEtablissementATraiter(AEtablissementBase);
    PreTraitementExportationSTSWEB(true);
    for (const uint32_t groupe : base_sts::NumerosGroupes(FBase)) {
        uint32_t groupeGEP = 0;
        if (LeGroupeCourantEstUtiliseeDansUnCoursExportePourSTS(groupe) &&
            base_sts::GroupeAvecComposante(FBase, groupe))
            VerifierNomGroupeCourant(groupe, false, groupeGEP);
    }
}

std::map<uint32_t, String> PreparerNomsGroupesSTS(TBaseXiBrv* ABase, uint32_t AEtablissementBase,
                                                  bool APlusieursEtablissements) {
    TImportExport controleur(ABase);
    controleur.PreparerLesGroupes(AEtablissementBase, APlusieursEtablissements);
    return controleur.FExportGroupes;
}

void TImportExport::PreTraitementExportationSTSWEB(bool AGroupesSeuls) {
    base_sts::PreTraitementExport(FBase, AGroupesSeuls, FPlusieursEtablissements, FNumeroEtablissementBase);
}

bool TImportExport::LesDonneesDeLEtablissementAExporterSontConformes(uint32_t AEtablissementBase,
                                                                     String& AMessage) {
    return base_sts::DonneesEtablissementConformes(FBase, AEtablissementBase, FModeImportExport, AMessage);
}

bool TImportExport::ToutesLesDonneesSCONETSontConformesAuxSchemas() {
    return base_sts::MatieresGEPConformesAuxSchemas(FBase, FNumeroEtablissementBase);
}

bool TImportExport::LaMatiereCouranteEstConforme(uint32_t AMatiere, uint32_t& AMatiereGEP) {
    return base_sts::MatiereConforme(FBase, AMatiere, FNumeroEtablissementBase, FPlusieursEtablissements,
                                     AMatiereGEP);
}

bool TImportExport::LeProfesseurCourantEstConforme(uint32_t AProfesseur, bool ATestUtilisation,
                                                    uint32_t& AProfesseurGEP) {
    return base_sts::ProfesseurConforme(FBase, AProfesseur, FNumeroEtablissementBase, FPlusieursEtablissements,
                                        ATestUtilisation, AProfesseurGEP);
}

bool TImportExport::LaClasseCouranteEstConforme(uint32_t AClasse, bool ATestUtilisation, uint32_t& ADivisionGEP) {
    return base_sts::ClasseConforme(FBase, AClasse, FNumeroEtablissementBase, ATestUtilisation, ADivisionGEP);
}

bool TImportExport::LeGroupeCourantEstUtiliseeDansUnCoursExportePourSTS(uint32_t AGroupe) {
    return base_sts::GroupeUtiliseDansUnCoursExporte(FBase, AGroupe, FNumeroEtablissementBase,
                                                     FPlusieursEtablissements);
}

bool TImportExport::LeContratDuGroupeCourantEstNonConforme(uint32_t AGroupe, bool ATestUtilisation) {
    return base_sts::ContratGroupeNonConforme(FBase, AGroupe, FNumeroEtablissementBase, FPlusieursEtablissements,
                                              ATestUtilisation);
}

bool TImportExport::VerifierNomGroupeCourant(uint32_t AGroupe, bool ATestUtilisation, uint32_t& AGroupeGEP) {
    const bool inchange = base_sts::VerifierNomGroupe(FBase, AGroupe, FNumeroEtablissementBase,
                                                      FPlusieursEtablissements, ATestUtilisation, FExportGroupes,
                                                      AGroupeGEP);
    if (!inchange) AddWarning(WDIS_NomDeGroupeModifie);
    return inchange;
}

void TImportExport::GetDefaultFilePathExport(String& AChemin) {
    const String memorise = FDialogues->ValeurMemorisee(base_sts::ClePreferenceExport(FBase, FNumeroEtablissementBase));
    std::error_code erreur;
    const std::filesystem::path dossier =
        !memorise.empty() && std::filesystem::is_directory(std::filesystem::path(memorise), erreur)
            ? std::filesystem::path(memorise)
            : std::filesystem::path(FDossierBase);
    AChemin = (dossier / std::filesystem::path(base_sts::NomFichierExport(FBase, FNumeroEtablissementBase,
                                                                          FModeImportExport)))
                  .u16string();
}

void TImportExport::AfficheWarningExportation(bool ADepuisAssistant) {
    if (ADepuisAssistant) return;
    const String nom = NomSysteme();
    const String titre = u"Avertissement";
    const auto afficher = [&](TypeWarningDonneesInvalideSTSWEB AWarning, const String& AMessage) {
        if (FWarningsDonneesInvalideSTSWEB.Contains(AWarning)) FDialogues->AfficherMessage(AMessage, titre);
    };
    afficher(WDIS_NomDeGroupeModifie,
             u"ATTENTION, des noms de groupe ont été modifiés pour permettre le transfert vers " + nom);
    if (FTestConformiteAuxMEF)
        afficher(WDIS_CoursNonConformesAuxMEF,
                 u"ATTENTION, certains cours ont des matières non conformes au MEF de leur division.\r\nCes cours "
                 u"n'ont pas été exportés.\r\nModifiez les matières de ces cours avant de procéder à un nouveau "
                 u"transfert vers " +
                     nom);
    afficher(WDIS_TauxPonderationNonIssuDeSTSWEB, u"ATTENTION, certains cours ont des taux de pondération non issu de " +
                                                      nom + u".\r\nCes cours n'ont pas été exportés.");
    afficher(WDIS_TauxPonderationNulle,
             Format(u"ATTENTION, %d cours ont un taux de pondération égal à 0.", FNbCoursAvecPondNulle) +
                 u"\r\nCes cours ont été ignorés.");
    if (FTypeTraitement == TG_SynchroSTS) return;
    afficher(WDIS_ARENegatif,
             Format(u"Certaines ARES n'ont pas été exportées car les AREs négatifs ne sont pas admis dans %s", nom));
    afficher(WDIS_ARENonConformes,
             Format(u"ATTENTION, certaines ARES n'ont pas été exportées car les types AHE-E ne sont pas issus de %s",
                    nom));
    const bool sensible = base_sts::EtablissementSensible(FBase, FNumeroEtablissementBase);
    afficher(WDIS_ExcesProfPrincParClasse,
             sensible ? u"Une classe d'un établissement en zone sensible ne peut avoir plus de 2 professeurs principaux."
                      : u"Une classe d'un établissement en zone non sensible ne peut avoir plus d'1 professeur "
                        u"principal.");
    afficher(WDIS_ExcesIndemniteProfPPParProf,
             sensible ? u"Un professeur d'un établissement en zone sensible peut être professeur principal de 2 classes "
                        u"au plus."
                      : u"Un professeur d'un établissement en zone non sensible peut être professeur principal d'1 "
                        u"seule classe.");
}

void TImportExport::EcrireDocumentExport(ComPtr<IErreurStatut>& AErreur) {
    FXMLDocument.clear();
    TXMLWriter racine(this, nullptr, *GetListeAssociationsCleBase()->GetInfoBaliseRacine());
    racine.ImporterStructure(AErreur);
    if (!AErreur) FXMLDocument = racine.Document().XmlOctets();
    else FDialogues->AfficherMessage(MessageSTS(AErreur.get()), messages_sts::RS_TraitementImpossible);
}

void TImportExport::SaveXMLToFile(const String& AChemin, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (FXMLDocument.empty()) {
        AErreur = ErreurSTS(Format(u"Erreur à l'écriture du XML pour %s : le XML n'a pas été correctement généré.",
                                   NomSysteme()),
                            statut_sts::ErreurAffichee);
        return;
    }
    // Written beside and renamed over the file: a file of that name stays whole when the write
    // fails (a full disk).
    if (!platform::ReplaceFileContent(CheminSysteme(AChemin), FXMLDocument.data(), FXMLDocument.size(), 0644))
        AErreur = ErreurSTS(Format(u"Erreur à l'écriture du fichier XML : erreur lors de l'écriture du fichier %s", AChemin),
                            statut_sts::ErreurAffichee);
}

void TImportExport::SaveXMLToStream(TBytes& AOctets, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    AOctets.clear();
    if (FXMLDocument.empty()) {
        AErreur = ErreurSTS(Format(u"Erreur à l'écriture du XML pour %s : le XML n'a pas été correctement généré.",
                                   NomSysteme()),
                            statut_sts::ErreurAffichee);
        return;
    }
    AOctets.assign(FXMLDocument.begin(), FXMLDocument.end());
}

void TImportExport::SaveToFile(const String& AChemin, ComPtr<IErreurStatut>& AErreur) {
    SaveXMLToFile(AChemin, AErreur);
    if (AErreur) {
        FDialogues->AfficherMessage(MessageSTS(AErreur.get()), u"Import Export : Erreur d'écriture");
        return;
    }
    if (FBase)
        FDialogues->Memoriser(base_sts::ClePreferenceExport(FBase, FNumeroEtablissementBase),
                              std::filesystem::path(AChemin).parent_path().u16string());
}

void TImportExport::SaveToStream(TBytes& AOctets, ComPtr<IErreurStatut>& AErreur) {
    SaveXMLToStream(AOctets, AErreur);
    if (AErreur) FDialogues->AfficherMessage(MessageSTS(AErreur.get()), u"Import Export : Erreur d'écriture");
}

void TImportExport::EnvoieStream(String& ADetails, ComPtr<IErreurStatut>& AErreur) {
    ADetails.clear();
    // The document of the tables built from the base (the ones the wizard built, else built
    // here), as a file export writes it: never the document of tables nobody opened.
    TraitementExportationSTSWEB(AErreur);
    TBytes corps;
    if (!AErreur) SaveToStream(corps, AErreur);
    if (!AErreur) EnvoyerDocument(corps, ADetails, AErreur);
}

} // namespace echange_national
