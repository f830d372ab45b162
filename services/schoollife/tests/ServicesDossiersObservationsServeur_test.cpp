// The incident-file and observation services behind the data server, called by logged-in clients
// over real loopback connections: a file made for a punishment, its publication, a forgotten
// notebook, a kind and its links, an element, the file's deletion with its punishment are each
// one commit the other client receives and a copy of the base file replays; refusals come back
// decoded with the base unchanged.

#include "services/schoollife/tests/DossiersObservationsEssai.h"
#include "services/tests/ServeurServicesEssai.h"

#include "tables/schoollife/TableBrv_Communication.h"
#include "tables/schoollife/TableBrv_Dispense.h"
#include "tables/schoollife/TableBrv_Retard.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <functional>
#include <iterator>
#include <vector>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class ServicesDossiersObservationsServeur
    : public essai_services::TServeurBaseEssai<TBaseDossiersObservationsEssai> {};

TEST_F(ServicesDossiersObservationsServeur, FilesAndObservationsAreOneCommitEachReceivedAndReplayed) {
    TBaseXiBrv* b = B.Base();
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t prof = B.NouveauProfesseur(u"Martin");
    const uint32_t objet = B.Objet(u"Bagarre", true);
    const uint32_t punition = B.Punition(eleve, objet, EncodeDate(2025, 10, 6));
    const uint32_t carnet = B.TypeDefautDeCarnet();
    const uint32_t absence =
        B.Absence(eleve, TBaseVieScolaireEssai::Place(3, 1, 0), TBaseVieScolaireEssai::Place(3, 1, 1));
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&](const char* AEtape) {
        ++attendues;
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == attendues; }))
            << AEtape << ": " << Notifications(autre) << " of " << attendues;
    };

    uint32_t dossier = 0;
    Distant<IServiceDossier>(auteur)->CreerPourElementDeGenre(GE_Punition, punition, objet, prof, dossier);
    unCommit("the file for the punishment");
    ASSERT_TRUE(b->XiDossier()->Existe(dossier));
    EXPECT_EQ(B.LigneDossier(dossier).NumeroEleve, eleve);
    const uint32_t element = b->XiElementDossier()->ElementsDeDossier(dossier).front();
    Distant<IServiceElementDossier>(auteur)->ModifierPublicationWeb(element, true);
    unCommit("the element published");
    EXPECT_TRUE(B.LigneDossier(dossier).PublicationWeb);
    uint32_t observation = 0;
    Distant<IServiceObservationProfesseurEleve>(auteur)->CreerDefautDeCarnetEleveALaDateTime(
        eleve, prof, tGI_Professeur, EncodeDate(2025, 10, 14) + EncodeTime(8, 5, 0, 0), observation);
    unCommit("the forgotten notebook");
    ASSERT_NE(observation, 0u);
    uint32_t bavardage = 0;
    Distant<IServiceObservation>(auteur)->Creer(u"Bavardage", bavardage);
    unCommit("the kind");
    const uint32_t types[] = {bavardage, carnet};
    EXPECT_FALSE(Distant<IServiceRelationObservationProfesseur>(auteur)->CreerTableau(prof, types,
                                                                                      OOT_AnnulerSiErreur));
    unCommit("the kinds offered");
    EXPECT_EQ(b->XiRelationObservationProfesseur()->NumerosObservationsDeProfesseur(prof).size(), 2u);
    // An absence put in the file, then the file deleted: its punishment goes with it, not the absence.
    TypeElementDossier e{};
    b->XiElementDossier()->RemplirArticleDefaut(e);
    e.NumeroDossier = dossier;
    e.GenreElement = GE_Absence;
    e.NumeroElement = absence;
    uint32_t elementAbsence = 0;
    Distant<IServiceElementDossier>(auteur)->CreerSurModele(e, elementAbsence);
    unCommit("the absence's element");
    EXPECT_EQ(B.LigneElement(elementAbsence).NumeroElement, absence);
    Distant<IServiceDossier>(auteur)->Supprimer(dossier);
    unCommit("the file deleted");
    EXPECT_FALSE(b->XiDossier()->Existe(dossier));
    EXPECT_FALSE(b->XiPunition()->Existe(punition));
    EXPECT_TRUE(b->XiAbsenceEleve()->Existe(absence));
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), attendues);
    EXPECT_FALSE(b->EnTransaction());

    auto relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(r->XiDossier()->NombreArticles(), b->XiDossier()->NombreArticles());
    EXPECT_EQ(r->XiElementDossier()->NombreArticles(), b->XiElementDossier()->NombreArticles());
    EXPECT_EQ(r->XiPunition()->NombreArticles(), b->XiPunition()->NombreArticles());
    EXPECT_EQ(r->XiRelationObservationProfesseur()->NombreArticles(),
              b->XiRelationObservationProfesseur()->NombreArticles());
    const uint32_t relue1 = r->XiObservationProfesseurEleve()->NumeroDeIdent(
        b->XiObservationProfesseurEleve()->IdentDeNumero(observation));
    ASSERT_NE(relue1, 0u);
    EXPECT_EQ(r->XiObservationProfesseurEleve()->GetArticleExistant(relue1)->Contenu().GenreIndividu,
              tGI_Professeur);
    EXPECT_NE(r->XiObservation()->NumeroDeIdent(b->XiObservation()->IdentDeNumero(bavardage)), 0u);
}

TEST_F(ServicesDossiersObservationsServeur, RefusalsComeBackDecodedAndChangeNothing) {
    TBaseXiBrv* b = B.Base();
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t prof = B.NouveauProfesseur(u"Martin");
    const uint32_t objet = B.Objet(u"Bagarre", false);
    const uint32_t supprime = B.Dossier(eleve, objet);
    const uint32_t identSupprime = b->XiDossier()->IdentDeNumero(supprime);
    const uint32_t dossier = B.Dossier(eleve, objet);
    const uint32_t punition = B.Punition(eleve, objet);
    const uint32_t carnet = B.TypeDefautDeCarnet();
    TypeProfesseur p{};
    b->XiProfesseur()->RemplirArticleDefaut(p);
    p.Nom = u"Durand";
    p.Ident = 5000; // an ident no pupil holds
    b->XiProfesseur()->CreerArticleSansControle(p);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceObservationProfesseurEleve> brut =
        Distant<IServiceObservationProfesseurEleve>(auteur, true);

    // Another client deletes a file first.
    essaitcp::Traiter(50);
    Distant<IServiceDossier>(autre)->Supprimer(supprime);
    ASSERT_TRUE(
        essaitcp::Attendre([&] { return Notifications(auteur) >= 1 && !b->XiDossier()->Existe(supprime); }));
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const uint32_t dossiers = b->XiDossier()->NombreArticles(),
                   elements = b->XiElementDossier()->NombreArticles(),
                   observations = b->XiObservationProfesseurEleve()->NombreArticles(),
                   types = b->XiObservation()->NombreArticles();
    const uint32_t identProf = b->XiProfesseur()->IdentDeNumero(prof);
    const TDateTime quand = EncodeDate(2025, 10, 14) + EncodeTime(8, 5, 0, 0);

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        const char16_t* Message = nullptr;
    };
    const Cas cas[] = {
        {"a consulting user's file deletion", [&] { Distant<IServiceDossier>(lecteur)->Supprimer(dossier); }},
        {"a consulting user's file for a punishment",
         [&] {
             uint32_t n = 0;
             Distant<IServiceDossier>(lecteur)->CreerPourElementDeGenre(GE_Punition, punition, objet, prof,
                                                                        n);
         }},
        {"a consulting user's forgotten notebook",
         [&] {
             uint32_t n = 0;
             Distant<IServiceObservationProfesseurEleve>(lecteur)->CreerDefautDeCarnetEleveALaDateTime(
                 eleve, prof, tGI_Professeur, quand, n);
         }},
        {"a consulting user's kind",
         [&] {
             uint32_t n = 0;
             Distant<IServiceObservation>(lecteur)->Creer(u"Bavardage", n);
         }},
        {"an unknown pupil",
         [&] {
             uint32_t n = 0;
             brut->CreerDefautDeCarnetEleveALaDateTime(999999, identProf, tGI_Professeur, quand, n);
         }},
        {"a teacher's ident for a pupil",
         [&] {
             uint32_t n = 0;
             brut->CreerDefautDeCarnetEleveALaDateTime(5000, identProf, tGI_Professeur, quand, n);
         }},
        {"an element genre beyond its range",
         [&] {
             uint32_t n = 0;
             Distant<IServiceDossier>(auteur, true)
                 ->CreerPourElementDeGenre(TypeGenreElementDossier(9), 1,
                                           b->XiObjetDossier()->IdentDeNumero(objet), identProf, n);
         }},
        {"a file another client just deleted",
         [&] { Distant<IServiceDossier>(auteur, true)->ModifierDeploye(identSupprime, false); }},
        {"renaming a predefined kind",
         [&] { Distant<IServiceObservation>(auteur)->Modifier(carnet, u"Carnet"); }, u"article par défaut"},
        {"deleting a predefined kind", [&] { Distant<IServiceObservation>(auteur)->Supprimer(carnet); },
         u"article par défaut"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_FALSE(message.empty());
        if (c.Message) {
            EXPECT_NE(message.find(c.Message), String::npos) << ToUtf8(message);
        }
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(b->XiDossier()->NombreArticles(), dossiers);
    EXPECT_EQ(b->XiElementDossier()->NombreArticles(), elements);
    EXPECT_EQ(b->XiObservationProfesseurEleve()->NombreArticles(), observations);
    EXPECT_EQ(b->XiObservation()->NombreArticles(), types);
    EXPECT_FALSE(b->EnTransaction());
}

// A file made for a summons, a letter sent, an absence, a lateness or an exemption is the pupil's
// file of that record: it names his pupil, the object asked for with its category, and the record's
// day, and the yearly clearing of old behaviour files leaves it and its record. It was the blank
// file, which the file table refuses (no pupil, no object): the call always failed.
TEST_F(ServicesDossiersObservationsServeur, AFileMadeForAnotherRecordIsThePupilsAndOutlivesTheYearlyClearing) {
    TBaseXiBrv* b = B.Base();
    const uint32_t eleve = B.NouvelEleve(u"Élodie");
    const uint32_t objet = B.Objet(u"Insolence", false);
    const uint32_t convocation = B.Convocation(eleve, objet);
    TypeCommunication lettre{};
    b->XiCommunication()->RemplirArticleDefaut(lettre);
    lettre.NumeroEleve = eleve;
    lettre.Date = TDateTime(double(EncodeDate(2025, 10, 14)) + 0.5);
    lettre.Ident = b->XiCommunication()->ProchainIdent();
    const uint32_t courrier = b->XiCommunication()->CreerArticleSansControle(lettre);
    const uint32_t absence =
        B.Absence(eleve, TBaseVieScolaireEssai::Place(3, 1, 0), TBaseVieScolaireEssai::Place(3, 1, 4));
    const uint32_t retard = B.Retard(eleve, TBaseVieScolaireEssai::Place(6, 3, 2), B.MotifRetard(u"Bus"), 10);
    TypeMatiere m{};
    b->XiMatiere()->RemplirArticleDefaut(m);
    m.Code = u"EPS";
    m.Libelle = u"Éducation physique";
    TypeDispense x{};
    b->XiDispense()->RemplirArticleDefaut(x);
    x.NumeroEleve = eleve;
    x.NumeroMatiere = b->XiMatiere()->CreerArticle(m);
    x.DateDebut = EncodeDate(2025, 9, 22);
    x.DateFin = EncodeDate(2025, 12, 19);
    x.Commentaire = u"Certificat médical";
    const uint32_t dispense = b->XiDispense()->CreerArticle(x);
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    struct Cas {
        const char* Libelle;
        TypeGenreElementDossier Genre;
        uint32_t Numero;
        TXiClientServeur_* Table;
        double Jour;
    };
    const Cas cas[] = {
        {"a summons", GE_ConvocationVS, convocation, b->XiConvocationVieScolaire(), EncodeDate(2025, 10, 20)},
        {"a letter", GE_Communication, courrier, b->XiCommunication(), EncodeDate(2025, 10, 14)},
        {"an absence", GE_Absence, absence, b->XiAbsenceEleve(), EncodeDate(2025, 9, 16)},
        {"a lateness", GE_Retard, retard, b->XiRetard(), EncodeDate(2025, 10, 9)},
        {"an exemption", GE_Dispense, dispense, b->XiDispense(), EncodeDate(2025, 9, 22)},
    };
    std::vector<uint32_t> dossiers;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        uint32_t dossier = 0;
        Distant<IServiceDossier>(auteur)->CreerPourElementDeGenre(c.Genre, c.Numero, objet, 0, dossier);
        ASSERT_TRUE(b->XiDossier()->Existe(dossier));
        const TypeDossier d = B.LigneDossier(dossier);
        EXPECT_EQ(d.NumeroEleve, eleve);
        EXPECT_EQ(d.NumeroObjetDossier, objet);
        EXPECT_EQ(d.GenreCategorieDossier, CD_Comportement);
        EXPECT_EQ(double(d.DateDossier), c.Jour);
        dossiers.push_back(dossier);
    }
    Distant<IServiceDossier>(auteur)->SupprimerDossiersComportementDePlusDUnAn();
    for (size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(cas[i].Libelle);
        EXPECT_TRUE(b->XiDossier()->Existe(dossiers[i]));
        EXPECT_TRUE(cas[i].Table->Existe(cas[i].Numero));
        EXPECT_EQ(b->XiElementDossier()->ElementsDeDossier(dossiers[i]).size(), 1u);
    }
}

TEST_F(ServicesDossiersObservationsServeur, ReferenceListsAreOneCommitEach) {
    TBaseXiBrv* b = B.Base();
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t objet = B.Objet(u"Bagarre", false);
    const uint32_t dossier = B.Dossier(eleve, objet);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&](const char* AEtape) {
        ++attendues;
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == attendues; }))
            << AEtape << ": " << Notifications(autre) << " of " << attendues;
    };

    uint32_t lieu = 0, acteur = 0, nouvelObjet = 0;
    Distant<IServiceLieuDossier>(auteur)->Creer(LD_VieScolaire, u"Cour", lieu);
    unCommit("the place");
    TypeActeurDossier a{};
    b->XiActeurDossier()->RemplirArticleDefaut(a);
    a.Nom = u"Un camarade";
    Distant<IServiceActeurDossier>(auteur)->Creer(a, acteur);
    unCommit("the actor");
    TypeObjetDossier o{};
    b->XiObjetDossier()->RemplirArticleDefaut(o);
    o.Libelle = u"Insolence (essai)";
    Distant<IServiceObjetDossier>(auteur)->Creer(o, nouvelObjet);
    unCommit("the object");
    Distant<IServiceDossier>(auteur)->ModifierLieu(dossier, lieu);
    unCommit("the file's place");
    Distant<IServiceDossier>(auteur)->ModifierVictime(dossier, acteur);
    unCommit("the file's victim");
    Distant<IServiceLieuDossier>(auteur)->Supprimer(lieu);
    unCommit("the place deleted");
    Distant<IServiceActeurDossier>(auteur)->Supprimer(acteur);
    unCommit("the actor deleted");
    EXPECT_EQ(B.LigneDossier(dossier).NumeroLieuDossier, 0u);
    EXPECT_EQ(B.LigneDossier(dossier).NumeroVictime, 0u);
    Distant<IServiceObjetDossier>(auteur)->Supprimer(objet);
    unCommit("the object deleted with its file");
    EXPECT_FALSE(b->XiDossier()->Existe(dossier));
    EXPECT_TRUE(b->XiObjetDossier()->Existe(nouvelObjet));
    EXPECT_FALSE(b->EnTransaction());
}

} // namespace
