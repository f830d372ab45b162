#pragma once
// The teaching-services fixture with the assignments', marks', assignment links' and periods' services
// over it (and the council sessions' service), the predefined grading periods, and helpers making a teacher's subject service of a
// class of a level, pupils and their class memberships.

#include "data/valuetypes/Notes.h"
#include "services/councils/ServiceSessionConseil.h"
#include "services/marks/ServiceCoefficientGeneral.h"
#include "services/marks/ServiceDevoir.h"
#include "services/marks/ServiceJeuCoefficient.h"
#include "services/marks/ServiceNoteDEleve.h"
#include "services/marks/ServicePeriodeNotation.h"
#include "services/marks/ServiceRelationDevoirService.h"
#include "services/marks/ServiceRelationEleveJeuCoefficient.h"
#include "services/teaching/tests/ServiceServiceEssai.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <vector>

// A mark value from its integer part and hundredths.
inline uint16_t NoteEssai(uint32_t AEntier, uint32_t ACentiemes = 0) {
    return NoteDepuisEntierEtCentiemes(AEntier, ACentiemes);
}
// The special marks -1 to -7.
inline uint16_t CodeEssai(int32_t ACode) { return uint16_t(65536 + ACode); }

struct TBaseNotesEssai : TBaseServicesEnseignementEssai {
    TBaseNotesEssai() {
        TServiceInvocable::Creer<TServiceDevoir>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceNoteDEleve>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationDevoirService>(Liste.get(), Base());
        TServiceInvocable::Creer<TServicePeriodeNotation>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceSessionConseil>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceJeuCoefficient>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationEleveJeuCoefficient>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceCoefficientGeneral>(Liste.get(), Base());
        Base()->XiPeriodeNotation()->TrouverOuCreerPeriodesPredefinies(false);
        Niveau = NouveauNiveau(u"NIVEAU NOTES");
        Groupe = NouvelleMetaMatiere(u"GROUPE NOTES");
        Classe = ClasseDuNiveau(u"3A");
        Professeur = NouveauProfesseur(u"MARTIN");
        Maths = ServiceDe(u"MATHS", Classe);
        Physique = ServiceDe(u"PHYSIQUE", Classe);
        for (const char16_t* nom : {u"ALBERT", u"BERTHE", u"CLAUDE"}) Eleves.push_back(EleveDe(nom, Classe));
    }
    // Made before the server starts, so that a copy of the base file holds them.
    uint32_t Niveau = 0, Groupe = 0, Classe = 0, Professeur = 0, Maths = 0, Physique = 0;
    std::vector<uint32_t> Eleves;

    uint32_t Trimestre(uint32_t AIndice) const { return Base()->XiPeriodeNotation()->GetPeriodeOfficielle(AIndice); }
    uint32_t ClasseDuNiveau(const String& ANom) {
        const uint32_t c = NouvelleClasse(ANom);
        TypeClasse classe{};
        Base()->XiClasse()->LireArticle(c, classe);
        classe.NumeroNiveau = Niveau;
        Base()->XiClasse()->ModifierArticle(c, classe);
        return c;
    }
    // The teacher's service of a new subject of the subject group for the class.
    uint32_t ServiceDe(const String& AMatiere, uint32_t AClasse) {
        TypeService s = Modele(MatiereDuGroupe(AMatiere, Groupe), AClasse, 0, Professeur);
        uint32_t n = 0;
        Service<IServiceService>()->Creer(s, {}, n);
        return n;
    }
    // A pupil in the class over the whole year.
    uint32_t EleveDe(const String& ANom, uint32_t AClasse) {
        const uint32_t e = NouvelEleve(ANom);
        TypeRelationRessourceEleve l{};
        Base()->XiRelationRessourceEleve()->RemplirArticleDefaut(l);
        l.GenreRessource = TypeGenreRessource::Classe;
        l.NumeroRessource = AClasse;
        l.NumeroEleve = e;
        l.DateDebut = TDateTime(0.0);
        l.DateFin = TDateTime(DateFinOuverte);
        Base()->XiRelationRessourceEleve()->CreerArticle(l);
        return e;
    }

    // An unlinked assignment of the service on the day, coefficient 1.00 on 20.00.
    uint32_t Devoir(uint32_t AService, double ADate = 45000.0, uint16_t ACoefficient = 256) {
        uint32_t d = 0;
        Service<IServiceDevoir>()->CreerSimple(AService, TDateTime(ADate), ACoefficient, false, false, false, u"",
                                               NoteEssai(20), false, TDateTime(ADate), d);
        return d;
    }
    uint32_t Noter(uint32_t ADevoir, uint32_t AEleve, uint16_t ANote, bool AMAJ = true) {
        uint32_t n = 0;
        Service<IServiceNoteDEleve>()->Creer(ANote, AEleve, ADevoir, AMAJ, n);
        return n;
    }
    TypeDevoir LeDevoir(uint32_t ANumero) const {
        TypeDevoir d{};
        Base()->XiDevoir()->LireArticle(ANumero, d);
        return d;
    }
    uint16_t NoteDe(uint32_t ANumero) const { return Base()->XiNoteDEleve()->GetArticleExistant(ANumero)->Contenu().Note; }
};
