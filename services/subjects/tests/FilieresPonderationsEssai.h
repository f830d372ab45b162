#pragma once
// A school base with the structure and course services (what re-points a track's classes and a
// weighting's course links) and the discipline (own and imported), family, track, option,
// first-language, general-family, weighting and pole services over them.

#include "services/structure/tests/StructureEssai.h"
#include "services/subjects/ServiceDiscipline.h"
#include "services/subjects/ServiceDisciplineGEP.h"
#include "services/subjects/ServiceFamille.h"
#include "services/subjects/ServicesFilieresOptions.h"
#include "services/subjects/ServicesPonderationsPoles.h"
#include "tables/timetable/TableBrv_Filiere.h"
#include "tables/timetable/TableBrv_Ponderation.h"

struct TBaseFilieresPonderationsEssai : TBaseStructureEssai {
    TBaseFilieresPonderationsEssai() {
        TServiceInvocable::Creer<TServiceDiscipline>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceDisciplineGEP>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceFamille>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceFamilleGenerique>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceFiliere>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceLV1>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceOption>(Liste.get(), Base());
        TServiceInvocable::Creer<TServicePoleDisciplinaire>(Liste.get(), Base());
        TServiceInvocable::Creer<TServicePonderation>(Liste.get(), Base());
    }

    uint32_t Standard() const { return Base()->XiPonderation()->NumeroPonderationStandard(); }
    uint32_t NouvellePonderation(double ANumerateur, double ADenominateur) {
        uint32_t n = 0;
        Service<IServicePonderation>()->Creer(ANumerateur, ADenominateur, false, n);
        return n;
    }
    uint32_t NouvelleFiliere(const String& ALibelle) {
        uint32_t n = 0;
        Service<IServiceFiliere>()->Creer(Lycee, ALibelle, u"", n);
        return n;
    }
    // A class of the track.
    uint32_t ClasseDeLaFiliere(const String& ANom, uint32_t AFiliere) {
        const uint32_t c = NouvelleClasse(ANom);
        Service<IServiceClasse>()->ModifierFiliere(c, AFiliere);
        return c;
    }
    // A teacher's link, on a placed course, that carries the weighting.
    uint32_t LienPondere(uint32_t APonderation) {
        const uint32_t cours = NouveauCoursPlace(Semaines(1, 10));
        TypeRelationCoursRessource r =
            ModeleLien(cours, NouveauProfesseur(u"P" + String(1, char16_t(u'A' + cours % 26))), Professeur, Semaines(1, 10));
        r.NumeroPonderation = APonderation;
        return Base()->XiRelationCoursRessource()->CreerArticle(r);
    }
    TypePonderation Ponderation(uint32_t ANumero) const {
        TypePonderation p;
        Base()->XiPonderation()->LireArticle(ANumero, p);
        return p;
    }
};
