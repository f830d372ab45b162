// The school base's file: the input as a ".tlx" file (on /dev/shm) read by the school base's
// net base (TNetBaseBrv and its catalogues) through its file object (TNetFichierParametresTlx
// over TFichierNetBase) in the mode that writes: the headers and the format variant
// (TNetDatabaseFormatter), the PARAM section and its stored parameter blocks, the DATA
// sections of the stored tables, the journal replayed on its blocks, a torn journal end cut
// off the file and kept beside it, the space a crash left after the journal cut off. A base read is saved again (a full image). The skeleton of
// the file (SqueletteNetFichier.h), which the minimal streams are made from, is built from
// the same bytes.

#include "data/persistence/Rapport.h"
#include "data/xi/TransactionBase.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Encoding.h"
#include "fuzz/CibleFuzz.h"
#include "fuzz/FichierFuzz.h"
#include "storage/EspaceJournal.h"
#include "storage/FichierNetBase.h"
#include "storage/SqueletteNetFichier.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "storedtables/tests/BaseCompleteEssai.h"
#include "storedtables/tests/BasesAnciennesEssai.h"
#include "storedtables/tests/BasesCahierDeTexteEssai.h"
#include "storedtables/tests/BasesComplementairesEssai.h"
#include "storedtables/tests/BasesCompetencesEssai.h"
#include "storedtables/tests/BasesConseilsEssai.h"
#include "storedtables/tests/BasesEvaluationsEssai.h"
#include "storedtables/tests/BasesFamillesCoursEssai.h"
#include "storedtables/tests/BasesOrientationEssai.h"
#include "storedtables/tests/BasesLiensEssai.h"
#include "storedtables/tests/BasesLiensNotationEssai.h"
#include "storedtables/tests/BasesRencontresEssai.h"
#include "storedtables/tests/BasesCourriersEssai.h"
#include "storedtables/tests/BasesDisponibilitesEssai.h"
#include "storedtables/tests/BasesRestantesEssai.h"
#include "storedtables/tests/BasesWebEssai.h"
#include "storedtables/tests/BasesNotationEssai.h"
#include "storedtables/tests/BasesStagesEssai.h"
#include "storedtables/tests/BasesVieScolaireEssai.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/schoollife/TableBrv_MotifAbsenceEleve.h"
#include "tables/schoollife/TableBrv_MotifRetard.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/remaining/TableCP_RapportDImport.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_PoleDisciplinaire.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_InfosDemandeRemplacement.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_PrefsOptim.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"
#include "users/TablesUtilisateurs.h"

#include <cstring>
#include <tuple>
#include <utility>

namespace {

// The test's school base, which reads the family's common format, reading also the files of the
// timetabling and marks products that the format's variants read (the program's own net base is
// not built yet).
class TNetBaseBrvFichierFuzz : public TNetBaseBrvEssai {
    TLX_CLASS(TNetBaseBrvFichierFuzz, TNetBaseBrvEssai)
public:
    using TNetBaseBrvEssai::TNetBaseBrvEssai;
    int32_t VerifierVersionLue(IListeNetFormatterClass* AClasses, int32_t ACode, ComPtr<IResultat>& AResultat,
                               TypeProduitVeltrane AProduit, const TypeVersion& AVersion,
                               TClasseNetFormatter AClasse) override {
        const int32_t reponse =
            TNetBaseBrvEssai::VerifierVersionLue(AClasses, ACode, AResultat, AProduit, AVersion, AClasse);
        const bool produitLu = AProduit == PVQ_TLX || AProduit == PVQ_VARENTA;
        return reponse == 0 && ACode == 1 && produitLu ? 1 : reponse;
    }
};

TLX_CLASS_IMPL(TNetBaseBrvFichierFuzz)

// A school base of tables and its net base.
struct TBaseFichierFuzz {
    TBaseFichierFuzz()
        : BaseXi(TBaseXi::Creer<TBaseXiBrvEssai>()),
          Net(TNetBase::Creer<TNetBaseBrvFichierFuzz>(0, &Invocateurs, &Personnalisation, TypeModesNetBase{},
                                                      BaseXi.get())) {}
    ~TBaseFichierFuzz() {
        Net->Fermer(false);
        Net.reset();
    }
    void Activer() {
        Net->SetJournalActif(true);
        Net->SetCommandesActives(true);
    }
    // One change in its own transaction, as a service makes it.
    template <class F>
    void Transaction(F AChangement) {
        ComPtr<ITransactionBase> t;
        BaseXi->DebuterTransaction(false, t);
        AChangement();
        t->Valider();
    }

    TPersonnalisationBrvEssai Personnalisation;
    TGestionnaireInvocateursMultiples Invocateurs;
    std::unique_ptr<TBaseXiBrvEssai> BaseXi;
    std::unique_ptr<TNetBaseBrvFichierFuzz> Net;
};

std::filesystem::path CheminBaseFichierFuzz() {
    return DossierFuzz() / "base" / "lycee.tlx";
}

// The base's folder, empty: what a read or a save left beside the base goes.
void ViderDossierBaseFichierFuzz() {
    std::error_code e;
    std::filesystem::remove_all(CheminBaseFichierFuzz().parent_path(), e);
    std::filesystem::create_directories(CheminBaseFichierFuzz().parent_path(), e);
}

void SqueletteBaseFichierFuzz(const uint8_t* AData, size_t ATaille) {
    try {
        auto* flux = new TMemoryStream;
        flux->WriteBuffer(AData, int32_t(ATaille));
        flux->SetPosition(0);
        TNetFormatterBrv22 formateur(TEncoding::UTF8(), true, flux, true);
        ComPtr<IDecoupeurDonneesBrutes> decoupeur(new TDecoupeurDonneesBrutesStandard(4096));
        ConstruireSquelette(&formateur, decoupeur.get());
    } catch (const Exception&) {
    }
}

// Settings in several blocks, rows in every stored table (the import reports and the online
// accounts among them).
void RemplirBaseFichierFuzz(TBaseXiBrvEssai& B) {
    B.ParametresAnnee()->SetAnneeScolaire(u"2025-2026");
    B.ParametresAnnee()->SetPremiereEtDerniereDate(true, EncodeDate(2026, 7, 3), EncodeDate(2025, 9, 1));
    B.ParametresConfiguration()->SetCommentaireBase(u"Lycée d'essai");
    B.ParametresConfiguration()->SetDeconnexionAutomatique(true, 45);
    B.ParametresContact()->SetIndicatifTelephonique(u"+31");
    B.ParametresLibelle()->SetLibelleSemaineA(u"Semaine A");
    B.ParametresStatistiques()->SetCompterTrousAutourDPProf(true);
    TypeFichierExterne f1{0, 1, u"photos/eleve1.jpg", 1234, u"0123456789ABCDEF0123456789ABCDEF"};
    TypeFichierExterne f2{0, 6, u"docs/a.pdf", 0, u""};
    B.XiFichierExterne()->CreerArticle(f1);
    const uint32_t rapport = B.XiFichierExterne()->CreerArticle(f2);
    TypeRapportDImport r{};
    r.Libelle = u"Élèves";
    r.Date = EncodeDate(2025, 9, 1);
    r.Createur = 7;
    r.NumeroFichierExterne = rapport;
    r.ProduitsUtilisateurs = {PVQ_TLX};
    B.XiRapportDImport()->CreerArticle(r);
    TypeRazeVer compte;
    compte.Email = u"prof@lycee.fr";
    compte.MotDePasse.FValeurChiffree = {0x01, 0x02, 0x03};
    compte.Guid = u"g-1";
    compte.Details = u"créé";
    B.GetTableDeClasse<TXiRazeVer>()->CreerArticle(compte);
    TypeEnteteCP entete;
    B.XiEntete()->RemplirArticleDefaut(entete);
    entete.Libelle = u"Second";
    entete.Logo = {1, 2, 3};
    B.XiEntete()->CreerArticle(entete);
    TypeInformationBase information;
    B.XiInformationBase()->RemplirArticleDefaut(information);
    information.Date = EncodeDate(2025, 8, 30);
    information.Operation = IBO_CreationPROECO;
    information.ComplementInfo = u"Création";
    information.BaseInfo = TypeInfoBaseVersion::DepuisVersion({22, 0, 1, 11});
    B.XiInformationBase()->CreerArticle(information);

    // The timetable's tables: a site and its room, a group and its subject, an alternation, a
    // calendar, a teacher's constraints.
    TypeSite site{0, OCS_Utilisateur, u"Gymnase", 0x445566};
    const uint32_t gymnase = B.XiSite()->CreerArticle(site);
    TypeSalle salle;
    B.XiSalle()->RemplirArticleDefaut(salle);
    salle.Nom = u"Salle de sport";
    salle.NumeroSite = gymnase;
    salle.EmailResponsable = u"eps@lycee.nl";
    B.XiSalle()->CreerArticle(salle);
    TypeMetaMatiere groupe;
    B.XiMetaMatiere()->RemplirArticleDefaut(groupe);
    groupe.Libelle = u"Ateliers";
    const uint32_t ateliers = B.XiMetaMatiere()->CreerArticle(groupe);
    TypeMatiere matiere;
    B.XiMatiere()->RemplirArticleDefaut(matiere);
    matiere.Code = u"THEA";
    matiere.Libelle = u"Théâtre";
    matiere.NumeroMetaMatiere = ateliers;
    B.XiMatiere()->CreerArticle(matiere);
    TypeAlternance alternance;
    B.XiAlternance()->RemplirArticleDefaut(alternance);
    alternance.Code = u"T1";
    alternance.DomaineAlternance.AjouterIntervalle(36, 48);
    B.XiAlternance()->CreerArticle(alternance);
    TypeCalendrier calendrier{0, u"Trimestres", TypeModeleCalendrier::Trimestriel, 1};
    B.XiCalendrier()->CreerArticle(calendrier);
    TypeContraintesProfesseur contraintes;
    B.XiContraintesProfesseur()->RemplirArticleDefaut(contraintes);
    contraintes.MaxHeuresParJour = 6;
    B.XiContraintesProfesseur()->CreerArticle(contraintes);

    // A weighting, a course with its cancellation, a label, a service of the teacher not yet
    // named (the base's reserved teachers are its teachers).
    const uint32_t ponderation = B.XiPonderation()->TrouverOuCreerPonderation({5, 6}, false);
    TypeCours cours;
    B.XiCours()->RemplirArticleDefaut(cours);
    cours.Place = 12;
    cours.Duree = 2;
    cours.NumeroPonderation = ponderation;
    const uint32_t numeroCours = B.XiCours()->CreerArticle(cours);
    TypeAnnulationCours annulation{0, numeroCours, cacManuelle, 0, {}};
    annulation.DomaineAnnulation.AjouterIntervalle(4, 5);
    const uint32_t numeroAnnulation = B.XiAnnulationCours()->CreerArticle(annulation);
    const uint32_t premierProfesseur = *B.XiProfesseur()->begin();
    TypeInfosDemandeRemplacement demande{0, numeroAnnulation, 4, premierProfesseur, false, 0};
    B.XiInfosDemandeRemplacement()->CreerArticle(demande);
    TypePrefsOptim preferences{0, Professeur, premierProfesseur, paoAprem, 1};
    B.XiPrefsOptim()->CreerArticle(preferences);
    TypePoleDisciplinaire pole;
    B.XiPoleDisciplinaire()->RemplirArticleDefaut(pole);
    pole.Libelle = u"Arts vivants";
    pole.NumeroCoordinateur = premierProfesseur;
    B.XiPoleDisciplinaire()->CreerArticle(pole);
    TypeEtiquetteCours etiquette{};
    etiquette.Raison = u"Sortie";
    etiquette.Code = u"SO";
    B.XiEtiquetteCours()->CreerArticle(etiquette);
    TypeService service;
    B.XiService()->RemplirArticleDefaut(service);
    service.NumeroMatiere = B.XiMatiere()->NumeroMatiereVide();
    service.NumeroProfesseur = B.XiProfesseur()->NumeroProfesseurNonDesigne();
    service.NumeroClasse = B.XiClasse()->NumeroClasseVide();
    B.XiService()->CreerArticle(service);
}

// Changes journalled after the save: settings, rows created, changed and deleted.
void JournaliserBaseFichierFuzz(TBaseFichierFuzz& B) {
    TBaseXiBrvEssai& x = *B.BaseXi;
    x.ParametresContact()->SetIndicatifTelephonique(u"+32");
    x.ParametresStatistiques()->SetCompterTrousAutourDPClasse(true);
    TXiFichierExterne& fichiers = *x.XiFichierExterne();
    uint32_t numero = 0;
    B.Transaction([&] {
        TypeFichierExterne f{0, 1, u"photos/eleve2.jpg", 99, u"AB"};
        numero = fichiers.Creer(&f);
    });
    B.Transaction([&] {
        TypeFichierExterne f = fichiers.GetArticleExistant(numero)->Contenu();
        f.Taille = 100;
        fichiers.Modifier(numero, &f);
    });
    B.Transaction([&] { fichiers.Supprimer(fichiers.NumeroDeIdent(1)); });
    B.Transaction([&] {
        x.ParametresConfiguration()->SetCommentaireBase(u"Après");
        TypeInformationBase information;
        x.XiInformationBase()->RemplirArticleDefaut(information);
        information.Date = EncodeDate(2025, 9, 2);
        information.Operation = IBO_ImportAscii;
        x.XiInformationBase()->Creer(&information);
    });
    B.Transaction([&] {
        TypeRapportDImport r{};
        r.Libelle = u"Professeurs";
        r.Date = EncodeDate(2025, 9, 2);
        x.XiRapportDImport()->Creer(&r);
        TXiRazeVer& comptes = *x.GetTableDeClasse<TXiRazeVer>();
        TypeRazeVer compte = comptes.GetArticleExistant(comptes.NumeroDeIdent(1))->Contenu();
        compte.Etat = ELE_Normal;
        comptes.Modifier(comptes.NumeroDeIdent(1), &compte);
    });
    B.Transaction([&] {
        TXiSalle& salles = *x.XiSalle();
        const uint32_t numero = salles.NumeroDeIdent(2);
        TypeSalle salle = salles.GetArticleExistant(numero)->Contenu();
        salle.Capacite = 120;
        salles.Modifier(numero, &salle);
        TypeMatiere matiere;
        x.XiMatiere()->RemplirArticleDefaut(matiere);
        matiere.Code = u"DANS";
        matiere.Libelle = u"Danse";
        x.XiMatiere()->Creer(&matiere);
        TXiCalendrier& calendriers = *x.XiCalendrier();
        calendriers.Supprimer(calendriers.NumeroDeIdent(1));
    });
}

} // namespace

extern "C" int TLX_FUZZ_ENTREE(base_file)(const uint8_t* AData, size_t ATaille) {
    ViderDossierBaseFichierFuzz();
    EcrireFichier(CheminBaseFichierFuzz(), AData, ATaille);
    const String nom = FromUtf8(CheminBaseFichierFuzz().string());
    try {
        TBaseFichierFuzz base;
        ComPtr<IResultat> resultat;
        base.Net->LireBase(nom, {2}, nullptr, resultat);
        if (resultat) TexteResultats(resultat.get(), true, u"\n");
        base.Activer();
        base.Net->Enregistrer(nullptr, resultat);
    } catch (const Exception&) {
    }
    SqueletteBaseFichierFuzz(AData, ATaille);
    return 0;
}

// Files written by the base: a new base; a base with settings and rows, saved, then a journal
// of changes; the same as a crash leaves it, with the space ahead of its journal, whole or with
// its last command's end unwritten; the same with its last command torn; the same under the signatures of the
// variants that are only read, and under older versions.
void TLX_FUZZ_GRAINES(base_file)(std::vector<TGraine>& AGraines) {
    ViderDossierBaseFichierFuzz();
    TBytes ouverte;
    const String nom = FromUtf8(CheminBaseFichierFuzz().string());
    {
        TBaseFichierFuzz vide;
        vide.Net->InitialiserBaseVide({}, false);
        vide.Net->CreerFichier(nom, {2}, nullptr);
    }
    AGraines.push_back({"vide", LireFichier(CheminBaseFichierFuzz())});
    ViderDossierBaseFichierFuzz();
    {
        TBaseFichierFuzz lycee;
        lycee.Net->InitialiserBaseVide({}, false);
        lycee.Net->CreerFichier(nom, {2}, nullptr);
        lycee.Activer();
        RemplirBaseFichierFuzz(*lycee.BaseXi);
        ComPtr<IResultat> resultat;
        lycee.Net->Enregistrer(nullptr, resultat);
        AGraines.push_back({"lycee", LireFichier(CheminBaseFichierFuzz())});
        // The journal written into a page of space, which the file holds while it is open.
        const int64_t espace = std::exchange(TFichierNetBase::TailleEspaceJournal, 4096);
        JournaliserBaseFichierFuzz(lycee);
        TFichierNetBase::TailleEspaceJournal = espace;
        ouverte = LireFichier(CheminBaseFichierFuzz());
    }
    const TBytes journal = LireFichier(CheminBaseFichierFuzz());
    // What a crash leaves: the journal and its space; the same with the sector of the last
    // command's end never written (still the space).
    AGraines.push_back({"lycee-journal-espace", ouverte});
    if (journal.size() < ouverte.size()) {
        TBytes dechire = ouverte;
        const int64_t secteur = int64_t(journal.size() - 1) / espace_journal::TailleSecteur * espace_journal::TailleSecteur;
        espace_journal::RemplirEspace(dechire.data() + secteur, secteur, size_t(espace_journal::TailleSecteur));
        AGraines.push_back({"lycee-espace-dechire", dechire});
    }
    AGraines.push_back({"lycee-journal", journal});
    ViderDossierBaseFichierFuzz();
    {
        TBaseFichierFuzz ecole;
        ecole.Net->InitialiserBaseVide({}, false);
        ecole.Net->CreerFichier(nom, {2}, nullptr);
        ecole.Activer();
        vie_scolaire_essai::RemplirVieScolaireEssai(*ecole.BaseXi);
        ComPtr<IResultat> resultat;
        ecole.Net->Enregistrer(nullptr, resultat);
        AGraines.push_back({"vie-scolaire", LireFichier(CheminBaseFichierFuzz())});
    }
    ViderDossierBaseFichierFuzz();
    {
        TBaseFichierFuzz college;
        college.Net->InitialiserBaseVide({}, false);
        college.Net->CreerFichier(nom, {2}, nullptr);
        college.Activer();
        notation_essai::RemplirNotationEssai(*college.BaseXi);
        ComPtr<IResultat> resultat;
        college.Net->Enregistrer(nullptr, resultat);
        AGraines.push_back({"notation", LireFichier(CheminBaseFichierFuzz())});
    }
    ViderDossierBaseFichierFuzz();
    {
        TBaseFichierFuzz conseils;
        conseils.Net->InitialiserBaseVide({}, false);
        conseils.Net->CreerFichier(nom, {2}, nullptr);
        conseils.Activer();
        conseils_essai::RemplirConseilsFamilles(*conseils.BaseXi);
        ComPtr<IResultat> resultat;
        conseils.Net->Enregistrer(nullptr, resultat);
        AGraines.push_back({"conseils-familles", LireFichier(CheminBaseFichierFuzz())});
    }
    ViderDossierBaseFichierFuzz();
    {
        TBaseFichierFuzz liens;
        liens.Net->InitialiserBaseVide({}, false);
        liens.Net->CreerFichier(nom, {2}, nullptr);
        liens.Activer();
        liens_essai::RemplirLiensEssai(*liens.BaseXi);
        ComPtr<IResultat> resultat;
        liens.Net->Enregistrer(nullptr, resultat);
        AGraines.push_back({"liens", LireFichier(CheminBaseFichierFuzz())});
    }
    ViderDossierBaseFichierFuzz();
    {
        TBaseFichierFuzz rencontres;
        rencontres.Net->InitialiserBaseVide({}, false);
        rencontres.Net->CreerFichier(nom, {2}, nullptr);
        rencontres.Activer();
        rencontres_essai::RemplirRencontresEssai(*rencontres.BaseXi);
        ComPtr<IResultat> resultat;
        rencontres.Net->Enregistrer(nullptr, resultat);
        AGraines.push_back({"rencontres", LireFichier(CheminBaseFichierFuzz())});
    }
    ViderDossierBaseFichierFuzz();
    {
        TBaseFichierFuzz cahiers;
        cahiers.Net->InitialiserBaseVide({}, false);
        cahiers.Net->CreerFichier(nom, {2}, nullptr);
        cahiers.Activer();
        cdt_essai::RemplirCahierDeTexteEssai(*cahiers.BaseXi);
        ComPtr<IResultat> resultat;
        cahiers.Net->Enregistrer(nullptr, resultat);
        AGraines.push_back({"cahiers", LireFichier(CheminBaseFichierFuzz())});
    }
    ViderDossierBaseFichierFuzz();
    {
        TBaseFichierFuzz liensNotation;
        liensNotation.Net->InitialiserBaseVide({}, false);
        liensNotation.Net->CreerFichier(nom, {2}, nullptr);
        liensNotation.Activer();
        liens_notation_essai::RemplirLiensNotationEssai(*liensNotation.BaseXi);
        ComPtr<IResultat> resultat;
        liensNotation.Net->Enregistrer(nullptr, resultat);
        AGraines.push_back({"liens-notation", LireFichier(CheminBaseFichierFuzz())});
    }
    ViderDossierBaseFichierFuzz();
    {
        TBaseFichierFuzz competences;
        competences.Net->InitialiserBaseVide({}, false);
        competences.Net->CreerFichier(nom, {2}, nullptr);
        competences.Activer();
        competences_essai::RemplirCompetencesEssai(*competences.BaseXi);
        ComPtr<IResultat> resultat;
        competences.Net->Enregistrer(nullptr, resultat);
        AGraines.push_back({"competences", LireFichier(CheminBaseFichierFuzz())});
    }
    ViderDossierBaseFichierFuzz();
    {
        TBaseFichierFuzz evaluations;
        evaluations.Net->InitialiserBaseVide({}, false);
        evaluations.Net->CreerFichier(nom, {2}, nullptr);
        evaluations.Activer();
        evaluations_essai::RemplirEvaluationsEssai(*evaluations.BaseXi);
        ComPtr<IResultat> resultat;
        evaluations.Net->Enregistrer(nullptr, resultat);
        AGraines.push_back({"evaluations", LireFichier(CheminBaseFichierFuzz())});
    }
    ViderDossierBaseFichierFuzz();
    {
        TBaseFichierFuzz orientation;
        orientation.Net->InitialiserBaseVide({}, false);
        orientation.Net->CreerFichier(nom, {2}, nullptr);
        orientation.Activer();
        orientation_essai::RemplirOrientationEssai(*orientation.BaseXi);
        ComPtr<IResultat> resultat;
        orientation.Net->Enregistrer(nullptr, resultat);
        AGraines.push_back({"orientation", LireFichier(CheminBaseFichierFuzz())});
    }
    ViderDossierBaseFichierFuzz();
    {
        TBaseFichierFuzz stages;
        stages.Net->InitialiserBaseVide({}, false);
        stages.Net->CreerFichier(nom, {2}, nullptr);
        stages.Activer();
        stages_essai::RemplirStagesEssai(*stages.BaseXi);
        ComPtr<IResultat> resultat;
        stages.Net->Enregistrer(nullptr, resultat);
        AGraines.push_back({"stages", LireFichier(CheminBaseFichierFuzz())});
    }
    ViderDossierBaseFichierFuzz();
    {
        TBaseFichierFuzz restantes;
        restantes.Net->InitialiserBaseVide({}, false);
        restantes.Net->CreerFichier(nom, {2}, nullptr);
        restantes.Activer();
        restantes_essai::RemplirRestantesEssai(*restantes.BaseXi);
        ComPtr<IResultat> resultat;
        restantes.Net->Enregistrer(nullptr, resultat);
        AGraines.push_back({"restantes", LireFichier(CheminBaseFichierFuzz())});
    }
    ViderDossierBaseFichierFuzz();
    {
        TBaseFichierFuzz web;
        web.Net->InitialiserBaseVide({}, false);
        web.Net->CreerFichier(nom, {2}, nullptr);
        web.Activer();
        web_essai::RemplirWebEssai(*web.BaseXi);
        ComPtr<IResultat> resultat;
        web.Net->Enregistrer(nullptr, resultat);
        AGraines.push_back({"web", LireFichier(CheminBaseFichierFuzz())});
    }
    ViderDossierBaseFichierFuzz();
    {
        TBaseFichierFuzz familles;
        familles.Net->InitialiserBaseVide({}, false);
        familles.Net->CreerFichier(nom, {2}, nullptr);
        familles.Activer();
        familles_essai::RemplirFamillesCoursEssai(*familles.BaseXi);
        ComPtr<IResultat> resultat;
        familles.Net->Enregistrer(nullptr, resultat);
        AGraines.push_back({"familles", LireFichier(CheminBaseFichierFuzz())});
    }
    ViderDossierBaseFichierFuzz();
    {
        TBaseFichierFuzz courriers;
        courriers.Net->InitialiserBaseVide({}, false);
        courriers.Net->CreerFichier(nom, {2}, nullptr);
        courriers.Activer();
        courriers_essai::RemplirCourriersEssai(*courriers.BaseXi);
        ComPtr<IResultat> resultat;
        courriers.Net->Enregistrer(nullptr, resultat);
        AGraines.push_back({"courriers", LireFichier(CheminBaseFichierFuzz())});
    }
    ViderDossierBaseFichierFuzz();
    {
        TBaseFichierFuzz complementaires;
        complementaires.Net->InitialiserBaseVide({}, false);
        complementaires.Net->CreerFichier(nom, {2}, nullptr);
        complementaires.Activer();
        complementaires_essai::RemplirComplementairesEssai(*complementaires.BaseXi);
        ComPtr<IResultat> resultat;
        complementaires.Net->Enregistrer(nullptr, resultat);
        AGraines.push_back({"complementaires", LireFichier(CheminBaseFichierFuzz())});
    }
    ViderDossierBaseFichierFuzz();
    {
        TBaseFichierFuzz disponibilites;
        disponibilites.Net->InitialiserBaseVide({}, false);
        disponibilites.Net->CreerFichier(nom, {2}, nullptr);
        disponibilites.Activer();
        disponibilites_essai::RemplirDisponibilitesEssai(*disponibilites.BaseXi);
        ComPtr<IResultat> resultat;
        disponibilites.Net->Enregistrer(nullptr, resultat);
        AGraines.push_back({"disponibilites", LireFichier(CheminBaseFichierFuzz())});
    }
    // The whole base of the tests: every block changed, rows in every table that has a fixture.
    ViderDossierBaseFichierFuzz();
    {
        TBaseFichierFuzz complete;
        complete.Net->InitialiserBaseVide({}, false);
        complete.Net->CreerFichier(nom, {2}, nullptr);
        complete.Activer();
        RemplirBaseCatalogueEssai(*complete.BaseXi);
        ComPtr<IResultat> resultat;
        complete.Net->Enregistrer(nullptr, resultat);
        AGraines.push_back({"base-complete", LireFichier(CheminBaseFichierFuzz())});
    }
    AGraines.push_back({"lycee-journal-dechire", TBytes(journal.begin(), journal.end() - 5)});
    // The variants that are read and not written: the same bytes under their signatures.
    for (const auto& [variante, signature] :
         {std::pair{"tlx16", TWinFormatterTlx16::SignatureFormat}, std::pair{"tlx15", TWinFormatterTlx15::SignatureFormat},
          std::pair{"tlx14", TWinFormatterTlx14::SignatureFormat},
          std::pair{"varenta", TVrtFormatterVRTMonoFichier::SignatureFormat}}) {
        TBytes octets = journal;
        octets[0] = uint8_t(signature);
        octets[1] = uint8_t(signature >> 8);
        AGraines.push_back({std::string("signature-") + variante, octets});
    }
    // Older versions, whose blocks have their older layouts and converters (the bytes stay
    // those of the current layouts: a start for the fuzzer).
    for (const auto& [nom, signature, version] :
         {std::tuple{"brivel-21", TNetFormatterBrv22::SignatureFormat, 21u},
          std::tuple{"tlx-15", TWinFormatterTlx16::SignatureFormat, 15u},
          std::tuple{"varenta-11", TVrtFormatterVRTMonoFichier::SignatureFormat, 11u}}) {
        TBytes octets = journal;
        octets[0] = uint8_t(signature);
        octets[1] = uint8_t(signature >> 8);
        // After the signature, the two version bytes and the application name.
        const size_t noVersion = 4 + sizeof(TypeNetVersion::NomApplication);
        std::memcpy(&octets[noVersion], &version, 4);
        AGraines.push_back({std::string("version-") + nom, octets});
    }
    // A base of this product before 16 holding the timetable's tables in their older layouts
    // (the stored_tables target has the sections of every older layout).
    ViderDossierBaseFichierFuzz();
    TBytes ressources;
    {
        TBaseFichierFuzz modele;
        modele.Net->InitialiserBaseVide({}, false);
        modele.Net->CreerFichier(nom, {2}, nullptr);
        ressources = anciennes_essai::RessourcesEssai(*modele.Net);
    }
    const TBytes modele = LireFichier(CheminBaseFichierFuzz());
    AGraines.push_back(
        {"ancienne-tlx-15", anciennes_essai::FichierAncien(modele, anciennes_essai::BaseTlx15(ressources))});
    AGraines.push_back({"ancienne-tlx-15-cours",
                        anciennes_essai::FichierAncien(modele, anciennes_essai::BaseCoursTlx15(ressources))});
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesVieScolaireAnciennes())
        AGraines.push_back({"ancienne-" + base.Nom, anciennes_essai::FichierAncien(modele, base)});
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesNotationAnciennes())
        AGraines.push_back({"ancienne-" + base.Nom, anciennes_essai::FichierAncien(modele, base)});
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesConseilsAnciennes())
        AGraines.push_back({"ancienne-" + base.Nom, anciennes_essai::FichierAncien(modele, base)});
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesLiensAnciennes())
        AGraines.push_back({"ancienne-" + base.Nom, anciennes_essai::FichierAncien(modele, base)});
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesRencontresAnciennes())
        AGraines.push_back({"ancienne-" + base.Nom, anciennes_essai::FichierAncien(modele, base)});
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesCahierDeTexteAnciennes())
        AGraines.push_back({"ancienne-" + base.Nom, anciennes_essai::FichierAncien(modele, base)});
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesLiensNotationAnciennes())
        AGraines.push_back({"ancienne-" + base.Nom, anciennes_essai::FichierAncien(modele, base)});
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesCompetencesAnciennes())
        AGraines.push_back({"ancienne-" + base.Nom, anciennes_essai::FichierAncien(modele, base)});
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesEvaluationsAnciennes())
        AGraines.push_back({"ancienne-" + base.Nom, anciennes_essai::FichierAncien(modele, base)});
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesOrientationAnciennes())
        AGraines.push_back({"ancienne-" + base.Nom, anciennes_essai::FichierAncien(modele, base)});
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesStagesAnciennes())
        AGraines.push_back({"ancienne-" + base.Nom, anciennes_essai::FichierAncien(modele, base)});
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesRestantesAnciennes())
        AGraines.push_back({"ancienne-" + base.Nom, anciennes_essai::FichierAncien(modele, base)});
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesFamillesCoursAnciennes())
        AGraines.push_back({"ancienne-" + base.Nom, anciennes_essai::FichierAncien(modele, base)});
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesWebAnciennes())
        AGraines.push_back({"ancienne-" + base.Nom, anciennes_essai::FichierAncien(modele, base)});
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesComplementairesAnciennes())
        AGraines.push_back({"ancienne-" + base.Nom, anciennes_essai::FichierAncien(modele, base)});
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesDisponibilitesAnciennes())
        AGraines.push_back({"ancienne-" + base.Nom, anciennes_essai::FichierAncien(modele, base)});
    ViderDossierBaseFichierFuzz();
}
