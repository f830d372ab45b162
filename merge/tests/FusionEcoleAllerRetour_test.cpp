// A school base (rows in every table a school's merge carries: establishments, pupils,
// guardians, logins, staff and their rights, reference lists, councils, parent meetings, study
// codes, grading periods, the competence reference, the national mirrors and next year's
// forecast) merged (and converted) by the driver's run into an empty base of the same grid and
// year, the base in service: the same rows compared field by field, every reference through the
// key translation; the logins' and the establishment's enciphered bytes unchanged and no clear
// login or password in the run's errors, its exception or the messages it shows (the merge
// writes no trace of its own); merged again, the tables met on a key gain nothing; after every
// run, and after a run ended by an exception, the base verifier finds nothing.

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "merge/FusionBasesTlx.h"
#include "merge/ParametreTlxFusion.h"
#include "merge/tables/FusionRelationEleveResponsable.h"
#include "merge/tests/BaseEcoleFusionEssai.h"
#include "merge/tests/BaseEmploiDuTempsEssai.h"
#include "tables/common/ServicesBase.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/remaining/TableBrv_InformationBase.h"
#include "verification/VerificateurBaseBrv.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fusion_ecole_aller_retour_test {

using base_ecole_fusion_essai::Creer;
using base_ecole_fusion_essai::Login;
using base_ecole_fusion_essai::NumeroEtablissement;
using base_ecole_fusion_essai::RemplirEcole;
using base_ecole_fusion_essai::TextesSecrets;

// The driver's run (every registered merger, then the destination's clean-up), ARemplacer
// replacing some; every council and meeting session of the source chosen, as the headless run's
// default parameters choose them.
class TFusionEcoleEssai : public TFusionBasesTlx {
public:
    using TFusionBasesTlx::TFusionBasesTlx;
    void InitialiserFusionsTables() override {
        TFusionBasesTlx::InitialiserFusionsTables();
        if (Remplacer) Remplacer(*this);
    }
    static inline std::function<void(TFusionBases&)> Remplacer;
};

// A merger of the pupils' guardians that raises on its first row, after the pupils and guardians
// went in.
class TFusionLiensInterrompueEssai : public TFusionRelationEleveResponsable {
public:
    TFusionLiensInterrompueEssai() : TFusionRelationEleveResponsable({MF_Fusion, MF_Conversion}) {}
    void FusionnerArticleType(uint32_t, const TypeRelationEleveResponsable&, ComPtr<IErreur>&) override {
        throw Exception(u"pass interrupted");
    }
};

// One run (a merge unless AMode says otherwise) in one destination transaction, the destination
// in service, committed whatever happens (what a raising pass wrote stays); its errors, one a
// line. A raising run rethrows after the commit.
std::string Fusionner(TBaseBrvFusionEssai& ASource, TBaseBrvFusionEssai& ADestination,
                      std::function<void(TFusionBases&)> ARemplacer = {}, TypeModeFusion AMode = MF_Fusion) {
    TOutilDuree::Installer();
    TFusionEcoleEssai::Remplacer = std::move(ARemplacer);
    auto fusion =
        TFusionBases::Creer<TFusionEcoleEssai>(ASource.Couple.Net.get(), ADestination.Couple.Net.get());
    TFusionEcoleEssai::Remplacer = {};
    TypeParametreTlxFusion record;
    record.Initialiser();
    for (uint32_t n : *ASource.Base()->XiSessionConseil()) record.TableauSessionsConseils.Add(n);
    for (uint32_t n : *ASource.Base()->XiSessionRencontre()) record.TableauSessionsRencontres.Add(n);
    TNetParametresFusion parametres(AMode, &record);
    // The destination is the base in service, as a merge finds it.
    TBaseEnServiceEssai enService(ADestination.Base(), 3);
    ComPtr<IErreur> resultat;
    ComPtr<ITransactionBase> transaction;
    ADestination.Base()->DebuterTransaction(false, transaction);
    try {
        fusion->Fusionner(&parametres, resultat);
    } catch (...) {
        transaction->Valider();
        throw;
    }
    transaction->Valider();
    return TexteFusionEssai(resultat);
}

// What the base verifier reports on the base, checking only; empty when it finds nothing.
std::string Verification(TBaseBrvFusionEssai& ABase) {
    auto verificateur = TVerificateurBase::Creer<TVerificateurBaseBrv>(
        ABase.Base(), false, TypeOptionsVerification{OV_AvecMessage});
    ComPtr<IErreur> resultat;
    verificateur->Verifier(CreerOptionsVerification({OV_AvecMessage, OV_InvocationManuelle}).get(), resultat);
    return ToUtf8(TexteResultats(resultat.get(), true, u"\n"));
}

// The tables of the school compared; the timetable's (placed again by the run) known by their
// keys only.
TComparaisonParClesEssai Comparaison(TypeModeFusion AMode = MF_Fusion) {
    TComparaisonParClesEssai c;
    std::vector<std::pair<TClass, std::vector<String>>> tables{
        {ClassOf<TXiMatiere>(), {u"Libelle", u"Code"}},
        {ClassOf<TXiClasse>(), {u"Nom"}},
        {ClassOf<TXiDepartement>(), {u"Code"}},
        {ClassOf<TXiVille>(), {u"Libelle", u"NumeroDepartement"}},
        {ClassOf<TXiPays>(), {u"Nom"}},
        {ClassOf<TXiProfession>(), {u"LibelleLong"}},
        {ClassOf<TXiCivilite>(), {u"OrigineCreation", u"Libelle"}},
        {ClassOf<TXiCoordonnees>(), {u"Adresse1"}},
        {ClassOf<TXiEtablissement>(), {u"NumeroRNE"}},
        {ClassOf<TXiEtablissementBase>(), {u"Rang", u"NumeroEtablissement"}},
        {ClassOf<TXiAuthentifiant>(), {u"GenreAuthentifiant", u"GenreConnexion"}},
        {ClassOf<TXiEleve>(), {u"Nom", u"Prenom"}},
        {ClassOf<TXiResponsable>(), {u"Nom", u"Prenoms"}},
        {ClassOf<TXiRelationEleveResponsable>(), {}},
        {ClassOf<TXiRelationMatiereEleve>(), {}},
        {ClassOf<TXiPersonnel>(), {u"Nom", u"Prenom"}},
        {ClassOf<TXiPeriodeNotation>(), {u"Libelle"}},
        {ClassOf<TXiRelationPeriodeNotationClasse>(), {}},
        {ClassOf<TXiSessionConseil>(), {u"Libelle"}},
        {ClassOf<TXiSessionRencontre>(), {u"Libelle"}},
        {ClassOf<TXiProfesseur>(), {u"Nom", u"Prenom"}},
        {ClassOf<TXiLienParente>(), {u"LibelleLong"}},
        {ClassOf<TXiSituation>(), {u"LibelleLong"}},
        {ClassOf<TXiPoleDisciplinaire>(), {u"OrigineCreation", u"Libelle"}},
        {ClassOf<TXiRelationProfPoleDisciplinaire>(), {}},
        {ClassOf<TXiDiscipline>(), {u"Nom"}},
        {ClassOf<TXiPilierDeCompetence>(), {u"Code"}},
        {ClassOf<TXiRencontre>(), {}},
        {ClassOf<TXiRelationRencontreMatiere>(), {}},
        {ClassOf<TXiRelationRencontreResponsable>(), {}},
        {ClassOf<TXiDisponibiliteRencontre>(), {}},
        {ClassOf<TXiRelationClasseSessionRencontre>(), {}},
        {ClassOf<TXiNiveau>(), {u"OrigineCreation", u"Libelle"}},
        {ClassOf<TXiMEF>(), {u"Code", u"Code2"}},
        {ClassOf<TXiRelationClasseMEF>(), {}},
        {ClassOf<TXiPalier>(), {u"Code"}},
        {ClassOf<TXiDivisionGEP>(), {u"Nom"}},
        {ClassOf<TXiEleveGEP>(), {u"Nom", u"Prenom"}},
        {ClassOf<TXiContrat>(), {u"Code"}},
        {ClassOf<TXiConseilDeClasse>(), {}},
        {ClassOf<TXiConvocationConseil>(), {}},
        {ClassOf<TXiCoursGenantSession>(), {}},
        {ClassOf<TXiHoraireSession>(), {}},
        {ClassOf<TXiIndisponibiliteConseil>(), {}},
        {ClassOf<TXiIndisponibiliteParticipantConseil>(), {}},
        {ClassOf<TXiRelationPalierPilierDeCompetence>(), {}},
        {ClassOf<TXiElementPilierDeCompetence>(), {}},
        {ClassOf<TXiCompetence>(), {u"IdCompetence"}},
        {ClassOf<TXiSousItem>(), {u"IdSousItem"}},
        {ClassOf<TXiDisciplineGEP>(), {u"Nom"}},
        {ClassOf<TXiMEFStat4GEP>(), {u"Code"}},
        {ClassOf<TXiModaliteGEP>(), {u"Code"}},
        {ClassOf<TXiMEFGEP>(), {u"Code", u"Code2"}},
        {ClassOf<TXiGroupeGEP>(), {u"Nom"}},
        {ClassOf<TXiMatiereGEP>(), {u"Code"}},
        {ClassOf<TXiProfesseurGEP>(), {u"NumeroIndividu"}},
        {ClassOf<TXiServiceGEP>(), {u"Matricule"}},
        {ClassOf<TXiRelationCoursServiceGEP>(), {}},
        {ClassOf<TXiRelationDivisionMEFGEP>(), {}},
        {ClassOf<TXiRelationGroupeDivisionGEP>(), {}},
        {ClassOf<TXiRelationGroupeEleveGEP>(), {}},
        {ClassOf<TXiRelationMatiereEleveGEP>(), {}},
        {ClassOf<TXiRelationMatiereMatiereGEP>(), {}},
        {ClassOf<TXiRelationMatiereMEFGEP>(), {}},
        {ClassOf<TXiRelationProfesseurProfesseurGEP>(), {}},
        {ClassOf<TXiRelationProfessionSituation>(), {}},
        {ClassOf<TXiZone>(), {u"OrigineCreation", u"Libelle"}},
        {ClassOf<TXiGenreEtablissement>(), {u"OrigineCreation", u"Libelle"}},
        {ClassOf<TXiCompagnieAssurance>(), {u"Nom"}},
        {ClassOf<TXiMutuelle>(), {u"Nom"}},
        {ClassOf<TXiRaisonNonCotisationMutuelle>(), {u"Libelle"}},
        {ClassOf<TXiRegimeSortie>(), {u"Code"}},
        {ClassOf<TXiRegimeEleve>(), {u"LibelleLong"}},
        {ClassOf<TXiStatutEleve>(), {u"LibelleLong"}},
        {ClassOf<TXiProvenance>(), {u"LibelleLong"}},
        {ClassOf<TXiMotifDeSortie>(), {u"LibelleLong"}},
        {ClassOf<TXiExamenScolaire>(), {u"OrigineCreation", u"Abreviation", u"LibelleLong"}},
        {ClassOf<TXiGrade>(), {u"OrigineCreation", u"Libelle"}},
        {ClassOf<TXiFonctionProf>(), {u"OrigineCreation", u"Libelle"}},
        {ClassOf<TXiFonctionPersonnel>(), {u"OrigineCreation", u"Nom"}},
        {ClassOf<TXiStatut>(), {u"OrigineCreation", u"Libelle"}},
        {ClassOf<TXiFiliere>(), {u"OrigineCreation", u"Genre", u"LibelleCourt"}},
        {ClassOf<TXiModaliteAffectation>(), {u"OrigineCreation", u"Libelle"}},
        {ClassOf<TXiModaliteService>(), {u"OrigineCreation", u"Libelle"}},
        {ClassOf<TXiNatureSupport>(), {u"OrigineCreation", u"Libelle"}},
        {ClassOf<TXiAutorisationProfesseur>(), {u"OrigineCreation", u"Libelle"}},
        {ClassOf<TXiAutorisationPersonnel>(), {u"OrigineCreation", u"Libelle"}},
        {ClassOf<TXiInspecteurPedagogique>(), {u"Nom", u"Prenom"}},
        {ClassOf<TXiRelationPersonnelRessource>(), {}},
        {ClassOf<TXiRelationProfesseurEtablissementVS>(), {}},
        {ClassOf<TXiRelationProfNiveau>(), {}},
        {ClassOf<TXiHorsEquipePedagogiqueRestreinte>(), {}},
        {ClassOf<TXiCopieGroupeUtilisateur>(), {u"Nom"}},
        {ClassOf<TXiCopieUtilisateur>(), {u"Nom", u"Prenom"}},
        {ClassOf<TXiPrecisionDroit>(), {}},
        {ClassOf<TXiEntete>(), {u"OrigineCreation", u"Libelle"}},
        {ClassOf<TXiBulletin>(), {u"OrigineCreation", u"Nom"}},
        {ClassOf<TXiMaquetteReleve>(), {u"OrigineCreation", u"Libelle"}},
        {ClassOf<TXiFamille>(), {u"Nom"}},
        {ClassOf<TXiSousFamille>(), {u"Nom"}},
        {ClassOf<TXiRelationFamille>(), {}},
        {ClassOf<TXiSalle>(), {u"Nom"}},
        {ClassOf<TXiRelationSessionRencontreProfSalle>(), {}},
        {ClassOf<TXiGroupe>(), {u"NomTlx"}},
        {ClassOf<TXiRelationGroupeComposante>(), {}},
        {ClassOf<TXiPublication>(), {}},
        {ClassOf<TXiPonderation>(), {u"Numerateur", u"Denominateur"}},
        {ClassOf<TXiClassePrev>(), {u"Nom"}},
        {ClassOf<TXiRelationClassePrevMEF>(), {}},
        {ClassOf<TXiRelationMatiereMEF>(), {u"DureeClasseEtablissement"}},
        {ClassOf<TXiRelationRelationsMatiereMEF>(), {}},
        {ClassOf<TXiAlignementPrevisionnel>(), {}},
        {ClassOf<TXiAlignementMatierePrevisionnel>(), {}},
        {ClassOf<TXiServicePrevisionnel>(), {u"EstPere"}},
        {ClassOf<TXiRelationServicesPrevisionnels>(), {}},
        {ClassOf<TXiRelationServicePrevisionnelMatiereMEF>(), {}},
        {ClassOf<TXiCoursPrevisionnel>(), {}},
        {ClassOf<TXiProfesseurPrevisionnel>(), {u"NumeroAlignementMatiere"}},
        {ClassOf<TXiRelationProfesseurPrevisionnel>(), {}},
        {ClassOf<TXiStructurePRV>(), {u"DureeMEF"}},
        {ClassOf<TXiRelationDisciplineStructurePRV>(), {}},
        {ClassOf<TXiRelationStructureMatiereMEF>(), {}},
        {ClassOf<TXiStructureClassePrev>(), {u"GenreDuree"}},
        {ClassOf<TXiRelationStructureServiceClassePrev>(), {}},
    };
    // The pupils' national subject choices come only with a conversion.
    if (AMode != MF_Conversion)
        std::erase_if(tables, [](const auto& ATable) { return ATable.first == ClassOf<TXiRelationMatiereEleveGEP>(); });
    c.ComparerSeulement(tables);
    // Copies of the server's users and groups are no longer linked to the user base.
    c.Ignorer(ClassOf<TXiCopieGroupeUtilisateur>(), u"NumeroOriginal");
    c.Ignorer(ClassOf<TXiCopieUtilisateur>(), u"NumeroOriginal");
    // A sub-item's author is no reference its table declares: its translation is checked apart.
    c.Ignorer(ClassOf<TXiSousItem>(), u"NumeroProfesseur");
    c.Ignorer(ClassOf<TXiSousItem>(), u"NumeroPersonnel");
    // The example staff meet the destination's own, whose logins bear the time that base was made.
    c.Ignorer(ClassOf<TXiAuthentifiant>(), u"DateModifMDP");
    return c;
}

// Each entry of the source's history is one of the destination's (which holds its own besides).
bool HistoriqueDeLaSourceRepris(TBaseBrvFusionEssai& ASource, TBaseBrvFusionEssai& ADestination) {
    using B = TBaseBrvFusionEssai;
    TXiInformationBase* source = ASource.Base()->XiInformationBase();
    TXiInformationBase* historique = ADestination.Base()->XiInformationBase();
    const std::vector<uint32_t> numeros = historique->TousLesNumeros();
    for (uint32_t n : *source) {
        const auto e = B::Lire<TypeInformationBase>(source, n);
        if (std::none_of(numeros.begin(), numeros.end(), [&](uint32_t ADest) {
                const auto d = B::Lire<TypeInformationBase>(historique, ADest);
                return d.Date == e.Date && d.Operation == e.Operation && d.ResultatOperation == e.ResultatOperation;
            }))
            return false;
    }
    return true;
}

// The messages shown to the user ("title: message") while it lives.
struct TMessagesMontresEssai {
    TMessagesMontresEssai() {
        Textes().clear();
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, Pile.get());
    }
    ~TMessagesMontresEssai() {
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    }
    TMessagesMontresEssai(const TMessagesMontresEssai&) = delete;
    TMessagesMontresEssai& operator=(const TMessagesMontresEssai&) = delete;
    static std::vector<std::string>& Textes() {
        static std::vector<std::string> textes;
        return textes;
    }
    static int32_t Retenir(const String& AMessage, const String& ATitre, TypeGenreMessageSimple) {
        Textes().push_back(ToUtf8(ATitre) + ": " + ToUtf8(AMessage));
        return cReponseMessageSimpleOui;
    }
    ComPtr<IPileGestionMessageSimple> Pile{new TPileGestionMessageSimple(
        ComPtr<IGestionMessageSimple>(new TGestionMessageSimpleCallback(&Retenir, false, nullptr)).get())};
};

class FusionEcoleAllerRetour : public ::testing::Test {
protected:
    FusionEcoleAllerRetour() {
        TBaseEmploiDuTempsEssai::GrilleEtAnnee(Source.Base());
        NumeroEtablissement(Source.Base());
        RemplirEcole(Source);
        // An operation in the source's history besides its making.
        uint32_t operation = 0;
        Source.Service<IServiceInformationBase>()->Creer(IBO_CreationDepuisAncienneBase, operation);
        TBaseEmploiDuTempsEssai::GrilleEtAnnee(Destination.Base());
        NumeroEtablissement(Destination.Base());
    }
    TBaseBrvFusionEssai Source, Destination;
};

} // namespace fusion_ecole_aller_retour_test

using fusion_ecole_aller_retour_test::FusionEcoleAllerRetour;

TEST_F(FusionEcoleAllerRetour, ASchoolMergedIntoAnEmptyBaseGivesTheSameRowsAndTheVerifierFindsNothing) {
    namespace t = fusion_ecole_aller_retour_test;
    ASSERT_EQ(t::Verification(Source), "");
    EXPECT_EQ(t::Fusionner(Source, Destination), "");
    const std::string differences = t::Comparaison().Differences(Source.Base(), Destination.Base());
    EXPECT_TRUE(differences.empty()) << differences;
    // The source's history and its pupils' national subject choices stay out of a merge.
    EXPECT_FALSE(t::HistoriqueDeLaSourceRepris(Source, Destination));
    EXPECT_FALSE(Source.Base()->XiRelationMatiereEleveGEP()->TousLesNumeros().empty());
    EXPECT_TRUE(Destination.Base()->XiRelationMatiereEleveGEP()->TousLesNumeros().empty());
    EXPECT_EQ(t::Verification(Destination), "");
}

TEST_F(FusionEcoleAllerRetour, MergedAgainTheTablesMetOnAKeyGainNothing) {
    namespace t = fusion_ecole_aller_retour_test;
    ASSERT_EQ(t::Fusionner(Source, Destination), "");
    TBaseXiBrv* d = Destination.Base();
    const std::vector<TXiClientServeur_*> tables{
        d->XiMatiere(), d->XiClasse(), d->XiDepartement(), d->XiVille(), d->XiPays(), d->XiProfession(),
        d->XiCivilite(), d->XiEtablissement(), d->XiEtablissementBase(), d->XiAuthentifiant(), d->XiEleve(),
        d->XiResponsable(), d->XiRelationEleveResponsable(), d->XiRelationMatiereEleve(), d->XiPersonnel(),
        d->XiPeriodeNotation(), d->XiRelationPeriodeNotationClasse(), d->XiNiveau(), d->XiMEF(),
        d->XiRelationClasseMEF(), d->XiPalier(), d->XiRelationPalierPilierDeCompetence(),
        d->XiElementPilierDeCompetence(), d->XiCompetence(), d->XiSousItem(), d->XiDivisionGEP(),
        d->XiDisciplineGEP(), d->XiMEFStat4GEP(), d->XiModaliteGEP(), d->XiMEFGEP(), d->XiGroupeGEP(),
        d->XiMatiereGEP(), d->XiProfesseurGEP(), d->XiEleveGEP(), d->XiServiceGEP(),
        d->XiRelationDivisionMEFGEP(), d->XiRelationGroupeDivisionGEP(), d->XiRelationGroupeEleveGEP(),
        d->XiRelationMatiereEleveGEP(), d->XiRelationMatiereMatiereGEP(), d->XiRelationMatiereMEFGEP(),
        d->XiRelationProfesseurProfesseurGEP(), d->XiRelationProfessionSituation(), d->XiZone(),
        d->XiGenreEtablissement(), d->XiCompagnieAssurance(), d->XiMutuelle(),
        d->XiRaisonNonCotisationMutuelle(), d->XiRegimeSortie(), d->XiRegimeEleve(), d->XiStatutEleve(),
        d->XiProvenance(), d->XiMotifDeSortie(), d->XiExamenScolaire(), d->XiGrade(), d->XiFonctionProf(),
        d->XiFonctionPersonnel(), d->XiStatut(), d->XiFiliere(), d->XiModaliteAffectation(),
        d->XiModaliteService(), d->XiNatureSupport(), d->XiAutorisationProfesseur(),
        d->XiAutorisationPersonnel(), d->XiInspecteurPedagogique(), d->XiRelationPersonnelRessource(),
        d->XiRelationProfesseurEtablissementVS(), d->XiRelationProfNiveau(),
        d->XiHorsEquipePedagogiqueRestreinte(), d->XiCopieGroupeUtilisateur(), d->XiCopieUtilisateur(),
        d->XiEntete(), d->XiBulletin(), d->XiMaquetteReleve(), d->XiFamille(), d->XiSousFamille(),
        d->XiRelationFamille(), d->XiSalle(), d->XiGroupe(), d->XiRelationGroupeComposante(),
        d->XiInformationBase(), d->XiPonderation(), d->XiClassePrev(), d->XiRelationClassePrevMEF(),
        d->XiRelationMatiereMEF(), d->XiRelationRelationsMatiereMEF(), d->XiAlignementMatierePrevisionnel(),
        d->XiServicePrevisionnel(), d->XiRelationServicesPrevisionnels(),
        d->XiRelationServicePrevisionnelMatiereMEF(), d->XiCoursPrevisionnel(),
        d->XiRelationProfesseurPrevisionnel(), d->XiStructurePRV(), d->XiRelationDisciplineStructurePRV(),
        d->XiRelationStructureMatiereMEF(), d->XiStructureClassePrev(),
        d->XiRelationStructureServiceClassePrev(),
        // Created again, then deleted by the clean-ups as nothing uses them.
        d->XiAlignementPrevisionnel(), d->XiProfesseurPrevisionnel(), d->XiCoordonnees()};
    // Courses are created on every run, and so are council and meeting sessions, under a label
    // no session of the destination holds: a session is the source's dates and places fitted
    // anew to the destination, never met with one already there. What is keyed on a course or a
    // session follows the new one, and meetings and unavailabilities are always created: each
    // of these tables gains its source rows.
    const std::vector<TXiClientServeur_*> parSession{d->XiCours(),
                                                     d->XiConseilDeClasse(),
                                                     d->XiConvocationConseil(),
                                                     d->XiRelationCoursServiceGEP(),
                                                     d->XiPrecisionDroit(),
                                                     d->XiRelationSessionRencontreProfSalle(),
                                                     d->XiSessionConseil(),
                                                     d->XiHoraireSession(),
                                                     d->XiCoursGenantSession(),
                                                     d->XiIndisponibiliteConseil(),
                                                     d->XiIndisponibiliteParticipantConseil(),
                                                     d->XiSessionRencontre(),
                                                     d->XiRencontre(),
                                                     d->XiRelationRencontreMatiere(),
                                                     d->XiRelationRencontreResponsable(),
                                                     d->XiDisponibiliteRencontre(),
                                                     d->XiRelationClasseSessionRencontre()};
    const auto compter = [&](const std::vector<TXiClientServeur_*>& ATables, bool AAvecSource) {
        std::vector<size_t> nombres;
        for (TXiClientServeur_* table : ATables) {
            size_t n = table->NombreArticles();
            if (AAvecSource) n += Source.Base()->GetTableDeClasse(table->ClassType())->NombreArticles();
            nombres.push_back(n);
        }
        return nombres;
    };
    // "table: expected -> found" for each table whose count is not the expected one.
    const auto ecarts = [](const std::vector<TXiClientServeur_*>& ATables,
                           const std::vector<size_t>& AAttendus, const std::vector<size_t>& ATrouves) {
        std::string texte;
        for (size_t i = 0; i < ATables.size(); ++i)
            if (AAttendus[i] != ATrouves[i])
                texte += ToUtf8(ATables[i]->ClassName()) + ": " + std::to_string(AAttendus[i]) + " -> " +
                         std::to_string(ATrouves[i]) + "\n";
        return texte;
    };
    const std::vector<size_t> apresUne = compter(tables, false);
    const std::vector<size_t> attendusParSession = compter(parSession, true);

    ASSERT_EQ(t::Fusionner(Source, Destination), "");
    EXPECT_EQ(ecarts(tables, apresUne, compter(tables, false)), "");
    EXPECT_EQ(ecarts(parSession, attendusParSession, compter(parSession, false)), "");
    // A publication both bases hold publishes its resource again, in every kind.
    EXPECT_EQ(d->XiPublication()->NombreArticles(), 3u);
    EXPECT_EQ(t::Verification(Destination), "");
}

TEST_F(FusionEcoleAllerRetour, APassEndedByAnExceptionLeavesABaseTheVerifierAccepts) {
    namespace t = fusion_ecole_aller_retour_test;
    TBaseXiBrv* d = Destination.Base();
    const size_t cours = d->XiCours()->NombreArticles();
    EXPECT_THROW(t::Fusionner(Source, Destination,
                              [](TFusionBases& AFusion) {
                                  AFusion.AjouterFusionTable(new t::TFusionLiensInterrompueEssai());
                              }),
                 Exception);
    // The pupils and guardians went in before the raising pass; their links did not. The
    // course went in too, but not its resources: a course of no one, it is taken out again.
    EXPECT_EQ(d->XiEleve()->NombreArticles(), 1u);
    EXPECT_EQ(d->XiRelationEleveResponsable()->NombreArticles(), 0u);
    EXPECT_EQ(d->XiCours()->NombreArticles(), cours);
    EXPECT_EQ(t::Verification(Destination), "");
}

TEST_F(FusionEcoleAllerRetour, EncipheredFieldsKeepTheSourceBytes) {
    namespace t = fusion_ecole_aller_retour_test;
    ASSERT_EQ(t::Fusionner(Source, Destination), "");
    using B = TBaseBrvFusionEssai;
    const auto login = [](TBaseBrvFusionEssai& ABase, uint32_t ANumero) {
        return B::Lire<TypeAuthentifiant>(ABase.Base()->XiAuthentifiant(), ANumero);
    };
    const auto memesOctets = [&](uint32_t ASrc, uint32_t ADest, const char* AQui) {
        const TypeAuthentifiant a = login(Source, ASrc), b = login(Destination, ADest);
        EXPECT_EQ(a.Login.FValeurChiffree, b.Login.FValeurChiffree) << AQui;
        EXPECT_EQ(a.MotDePasse.FValeurChiffree, b.MotDePasse.FValeurChiffree) << AQui;
        EXPECT_TRUE(a.MD5MotDePasse == b.MD5MotDePasse) << AQui;
    };
    const auto eleve = [](TBaseBrvFusionEssai& ABase) {
        TXiEleve* eleves = ABase.Base()->XiEleve();
        return B::Lire<TypeEleve>(eleves, *eleves->TousLesNumeros().begin());
    };
    memesOctets(eleve(Source).NumeroAuthentifiant, eleve(Destination).NumeroAuthentifiant, "pupil");
    memesOctets(eleve(Source).NumeroAuthentifiantENT, eleve(Destination).NumeroAuthentifiantENT,
                "pupil, ENT");
    const auto responsable = [](TBaseBrvFusionEssai& ABase, const String& APrenoms) {
        TXiResponsable* responsables = ABase.Base()->XiResponsable();
        for (uint32_t n : responsables->TousLesNumeros())
            if (const auto r = B::Lire<TypeResponsable>(responsables, n); r.Prenoms == APrenoms) return r;
        return TypeResponsable{};
    };
    for (const char16_t* prenoms : {u"Anne", u"Jean"}) {
        memesOctets(responsable(Source, prenoms).NumeroAuthentifiant,
                    responsable(Destination, prenoms).NumeroAuthentifiant, "guardian");
        memesOctets(responsable(Source, prenoms).NumeroAuthentifiantENT,
                    responsable(Destination, prenoms).NumeroAuthentifiantENT, "guardian, ENT");
    }
    const auto secondaire = [](TBaseBrvFusionEssai& ABase) {
        TXiEtablissementBase* bases = ABase.Base()->XiEtablissementBase();
        for (uint32_t n : bases->TousLesNumeros())
            if (const auto e = B::Lire<TypeEtablissementBase>(bases, n); e.Rang == Et_Secondaire) return e;
        return TypeEtablissementBase{};
    };
    EXPECT_EQ(secondaire(Destination).CertificatSynchroSconetChiffre, (TBytes{0x13, 0x00, 0xA7, 0xFE, 0x42}));
    EXPECT_EQ(secondaire(Destination).MotDePasseSynchroSconet.FValeurChiffree,
              secondaire(Source).MotDePasseSynchroSconet.FValeurChiffree);
}

TEST_F(FusionEcoleAllerRetour, NoTextOfARunHoldsAClearLoginOrPassword) {
    namespace t = fusion_ecole_aller_retour_test;
    {
        // The pupil's login is taken in the destination: it is renamed from her names.
        TBaseXiBrv* d = Destination.Base();
        ComPtr<ITransactionBase> transaction;
        d->DebuterTransaction(false, transaction);
        t::Creer<TypeEleve>(d->XiEleve(), [&](TypeEleve& e) {
            e.Nom = u"MARTIN";
            e.Prenom = u"Zoé";
            e.NumeroAuthentifiant = t::Login(d, u"lea.roux", u"autre", GAut_Brivel, GConnex_Eleves);
            e.NumeroAuthentifiantENT = t::Login(d, u"lea.roux", u"autre", GAut_ENT, GConnex_Eleves);
        });
        transaction->Valider();
    }
    t::TMessagesMontresEssai messages;
    std::vector<std::string> textes{t::Fusionner(Source, Destination), t::Fusionner(Source, Destination)};
    try {
        t::Fusionner(Source, Destination, [](TFusionBases& AFusion) {
            AFusion.AjouterFusionTable(new t::TFusionLiensInterrompueEssai());
        });
    } catch (const Exception& e) {
        textes.push_back(ToUtf8(e.Message()));
    }
    for (const std::string& message : t::TMessagesMontresEssai::Textes()) textes.push_back(message);
    for (const std::string& texte : textes)
        for (const String& secret : t::TextesSecrets())
            EXPECT_EQ(UpperCase(FromUtf8(texte)).find(UpperCase(secret)), String::npos)
                << ToUtf8(secret) << " in: " << texte;
    const auto lea = TBaseBrvFusionEssai::Lire<TypeEleve>(
        Destination.Base()->XiEleve(),
        Destination.Base()->XiEleve()->ChercherParIdentite(u"ROUX", u"Léa", EncodeDate(2013, 4, 2)));
    EXPECT_NE(ToUtf8(TBaseBrvFusionEssai::Lire<TypeAuthentifiant>(Destination.Base()->XiAuthentifiant(),
                                                                  lea.NumeroAuthentifiant)
                         .Login.EnChaine()),
              "lea.roux");
}

TEST_F(FusionEcoleAllerRetour, ASubItemsAuthorsFollowTheTeacherAndStaffMemberIntoTheDestination) {
    namespace t = fusion_ecole_aller_retour_test;
    // People of the destination's own first, so that no source number is its destination number.
    uint32_t n = 0;
    Destination.Service<IServiceProfesseur>()->Creer(u"ARNAUD", u"Paul", n);
    Destination.Service<IServicePersonnel>()->Creer(u"ARNAUD", u"Lise", n);
    ASSERT_EQ(t::Fusionner(Source, Destination), "");
    TBaseXiBrv* d = Destination.Base();
    ASSERT_EQ(d->XiSousItem()->NombreArticles(), 1u);
    const auto item = TBaseBrvFusionEssai::Lire<TypeSousItem>(d->XiSousItem(), *d->XiSousItem()->begin());
    ASSERT_NE(item.NumeroProfesseur, 0u);
    ASSERT_NE(item.NumeroPersonnel, 0u);
    EXPECT_EQ(TBaseBrvFusionEssai::Lire<TypeProfesseur>(d->XiProfesseur(), item.NumeroProfesseur).Nom,
              u"DURAND");
    EXPECT_EQ(TBaseBrvFusionEssai::Lire<TypePersonnel>(d->XiPersonnel(), item.NumeroPersonnel).Nom, u"BLANC");
}

// A conversion of ratio 1 is stricter (a row whose mirror link did not come is left out) but
// brings the same school.
TEST_F(FusionEcoleAllerRetour, ASchoolConvertedIntoAnEmptyBaseGivesTheSameRowsToo) {
    namespace t = fusion_ecole_aller_retour_test;
    EXPECT_EQ(t::Fusionner(Source, Destination, {}, MF_Conversion), "");
    const std::string differences =
        t::Comparaison(MF_Conversion).Differences(Source.Base(), Destination.Base());
    EXPECT_TRUE(differences.empty()) << differences;
    EXPECT_TRUE(t::HistoriqueDeLaSourceRepris(Source, Destination));
    EXPECT_EQ(t::Verification(Destination), "");
}
