#pragma once
// What the tests of the infirmary, medical files, absence settings and exemptions share: the
// school-life base with those services, the incident-file services, and a pupil of a class whose
// lesson lies on Tuesdays at slots 2 to 5.

#include "data/settings/ParametresBrv_Grille.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "services/schoollife/ServiceDispense.h"
#include "services/schoollife/ServiceDossier.h"
#include "services/schoollife/ServiceParametresAbsenceEleve.h"
#include "services/schoollife/ServicesDossierMedical.h"
#include "services/schoollife/ServicesPassageInfirmerie.h"
#include "services/schoollife/tests/VieScolaireServicesEssai.h"
#include "tables/schoollife/TableBrv_ActeMedical.h"
#include "tables/schoollife/TableBrv_DossierMedical.h"
#include "tables/schoollife/TableBrv_InfoMedicale.h"
#include "tables/schoollife/TableBrv_PassageInfirmerie.h"
#include "tables/schoollife/TableBrv_RelationActeMedicalPassageInfirmerie.h"
#include "tables/schoollife/TableBrv_RelationDossierInfoMedical.h"
#include "tables/schoollife/TableBrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "tables/schoollife/TableBrv_SymptomeMedical.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <utility>
#include <vector>

struct TBaseSanteEssai : TBaseVieScolaireEssai {
    // The lesson of the class: Tuesdays, slots 2 to 5.
    static constexpr uint32_t JourCours = 1, DebutCours = 2, DureeCours = 4;

    explicit TBaseSanteEssai(bool AAvecElementsDossier = true) {
        TServiceInvocable::Creer<TServicePassageInfirmerie>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationSymptomeMedicalPassageInfirmerie>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationActeMedicalPassageInfirmerie>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceDossierMedical>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceInfoMedicale>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationDossierInfoMedical>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceActeMedical>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceSymptomeMedical>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceParametresAbsenceEleve>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceDispense>(Liste.get(), Base());
        if (AAvecElementsDossier) {
            TServiceInvocable::Creer<TServiceDossier>(Liste.get(), Base());
            TServiceInvocable::Creer<TServiceElementDossier>(Liste.get(), Base());
        }
    }

    // A pupil of a class of its own that has the lesson, through the pupil service.
    uint32_t EleveAvecCours(const String& ANom) {
        TBaseXiBrv* b = Base();
        const uint32_t eleve = NouvelEleve(ANom);
        TypeClasse classe;
        b->XiClasse()->InitialiserArticle(&classe);
        classe.Nom = ANom + u" (classe)";
        classe.Ident = b->XiClasse()->ProchainIdent();
        const uint32_t c = b->XiClasse()->CreerArticleSansControle(classe);
        TypeRelationRessourceEleve membre{};
        membre.GenreRessource = Classe;
        membre.NumeroRessource = c;
        membre.NumeroEleve = eleve;
        membre.DateDebut = b->ParametresAnnee()->PremiereDate();
        membre.DateFin = b->ParametresAnnee()->DerniereDate();
        membre.Ident = b->XiRelationRessourceEleve()->ProchainIdent();
        b->XiRelationRessourceEleve()->CreerArticleSansControle(membre);
        TypeCours cours;
        b->XiCours()->InitialiserArticle(&cours);
        cours.Parente = CoursSimple;
        cours.StatutCours = EnseignementNormal;
        cours.Etat = Pose;
        cours.Place = JourCours * P + DebutCours;
        cours.Duree = DureeCours;
        cours.DomainePotentiel = cours.DomaineCours = CDomainePlein;
        cours.Periode = SemaineAB;
        cours.Ident = b->XiCours()->ProchainIdent();
        const uint32_t k = b->XiCours()->CreerArticleSansControle(cours);
        b->XiCours()->LireArticle(k, cours);
        cours.NumeroCoursPere = k;
        b->XiCours()->ModifierArticleSansControle(k, cours);
        TypeRelationCoursRessource r;
        b->XiRelationCoursRessource()->InitialiserArticle(&r);
        r.NumeroCours = k;
        r.GenreRessource = Classe;
        r.NumeroRessource = c;
        r.DomaineRelation = CDomainePlein;
        r.RessourceObligatoire = true;
        r.Ident = b->XiRelationCoursRessource()->ProchainIdent();
        b->XiRelationCoursRessource()->CreerArticleSansControle(r);
        return eleve;
    }

    // Start and end of a place of the year, and the start plus N places' duration.
    TDateTime Debut(uint32_t APlace) const { return Base()->RequetesPlaces()->DateHeurePlace(int32_t(APlace), false); }
    TDateTime Fin(uint32_t APlace) const { return Base()->RequetesPlaces()->DateHeurePlace(int32_t(APlace), true); }
    TDateTime Apres(uint32_t APlace, uint32_t ANombre) const {
        return TDateTime(double(Debut(APlace)) + double(Base()->ParametresGrille()->DureeDeNPlaces(ANombre)));
    }

    uint32_t Passage(uint32_t AEleve, TDateTime ADepart, TDateTime ARetour) {
        TypePassageInfirmerie p{};
        Base()->XiPassageInfirmerie()->RemplirArticleDefaut(p);
        p.NumeroEleve = AEleve;
        p.HeureDepart = ADepart;
        p.HeureRetour = ARetour;
        return Base()->XiPassageInfirmerie()->CreerArticle(p);
    }
    // The pupil's visits as (departure, return) to the millisecond, by departure.
    using TPassagesEssai = std::vector<std::pair<int64_t, int64_t>>;
    static int64_t Ms(TDateTime ADate) { return std::llround(double(ADate) * 86'400'000.0); }
    TPassagesEssai Passages(uint32_t AEleve) const {
        TPassagesEssai r;
        for (uint32_t n : Base()->XiPassageInfirmerie()->PassagesDEleve(AEleve)) {
            TypePassageInfirmerie p{};
            Base()->XiPassageInfirmerie()->LireArticle(n, p);
            r.emplace_back(Ms(p.HeureDepart), Ms(p.HeureRetour));
        }
        return r;
    }
    uint32_t Symptome(const String& ALibelle, TypeOrigineCreationSymptomeMedical AOrigine = OCSM_Utilisateur) {
        TypeSymptomeMedical s{};
        Base()->XiSymptomeMedical()->RemplirArticleDefaut(s);
        s.Libelle = ALibelle;
        s.OrigineCreation = AOrigine;
        return Base()->XiSymptomeMedical()->CreerArticle(s);
    }
    uint32_t Acte(const String& ALibelle) {
        TypeActeMedical a{};
        Base()->XiActeMedical()->RemplirArticleDefaut(a);
        a.Libelle = ALibelle;
        return Base()->XiActeMedical()->CreerArticle(a);
    }
    uint32_t Info(const String& ALibelle, TypeGenreInfoMedicale AGenre = IFM_Allergie) {
        TypeInfoMedicale i{};
        Base()->XiInfoMedicale()->RemplirArticleDefaut(i);
        i.Libelle = ALibelle;
        i.TypeInfo = AGenre;
        return Base()->XiInfoMedicale()->CreerArticle(i);
    }
    // The information items of the pupil's file, by item number; none without a file.
    std::vector<uint32_t> InfosDeLEleve(uint32_t AEleve) const {
        std::vector<uint32_t> r;
        const uint32_t dossier = Eleve(AEleve).NumeroDossierMedical;
        if (dossier == 0) return r;
        for (uint32_t l : Base()->XiRelationDossierInfoMedical()->RelationsDeDossierMedical(dossier)) {
            TypeRelationDossierInfoMedical lien{};
            Base()->XiRelationDossierInfoMedical()->LireArticle(l, lien);
            r.push_back(lien.NumeroInfoMedicale);
        }
        return r;
    }
};
