#pragma once
// A school base with the subject and subject-group services, the school's file of subjects
// looked for in the base's folder, and the subject/MEF links' own service with the forecast's;
// with ALiensNotes, a stand-in of the links' service instead, noting its calls, that writes the
// disciplines and head counts it is given and deletes the links it is given.

#include "declarations/subjects/ServicesMatieresMEF.h"
#include "services/courses/ServiceContrainteMatiereClasse.h"
#include "services/forecast/ServiceRelationMatiereMEF.h"
#include "services/forecast/ServiceRelationRelationsMatiereMEF.h"
#include "services/forecast/tests/PrevisionnelEssai.h"
#include "services/people/tests/PersonnesEssai.h"
#include "services/subjects/ServiceMatiere.h"
#include "services/subjects/ServiceMetaMatiere.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"

#include <span>

struct TBaseMatieresEssai : TBasePersonnesEssai {
    explicit TBaseMatieresEssai(bool ALiensNotes = false) {
        TServiceInvocable::Creer<TServiceMatiere>(Liste.get(), nullptr, Base(), Dossier.Nom("Matieres.dbf"));
        TServiceInvocable::Creer<TServiceMetaMatiere>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceContrainteMatiereClasse>(Liste.get(), Base());
        if (!ALiensNotes) {
            CreerServicesPrevisionnelsEssai(Liste.get(), Base());
            TServiceInvocable::Creer<TServiceRelationMatiereMEF>(Liste.get(), Base());
            TServiceInvocable::Creer<TServiceRelationRelationsMatiereMEF>(Liste.get(), Base());
            return;
        }
        auto* b = Base();
        TRemplacantEssai& liens = Remplacer<IServiceRelationMatiereMEF>();
        LiensMEF = &liens;
        liens.Actions[IServiceRelationMatiereMEF::kNumero_ModifierDisciplineTableau] = [b](TCadreAppel c) {
            for (uint32_t n : *static_cast<std::span<const uint32_t>*>(c[1])) {
                TypeRelationMatiereMEF r{};
                b->XiRelationMatiereMEF()->LireArticle(n, r);
                r.NumeroDiscipline = *static_cast<uint32_t*>(c[2]);
                b->XiRelationMatiereMEF()->ModifierArticle(n, r);
            }
        };
        liens.Actions[IServiceRelationMatiereMEF::kNumero_SupprimerTableau] = [b](TCadreAppel c) {
            for (uint32_t n : *static_cast<std::span<const uint32_t>*>(c[1])) b->XiRelationMatiereMEF()->Supprimer(n);
        };
        liens.Actions[IServiceRelationMatiereMEF::kNumero_ModifierEffectifParGroupeTableau] = [b](TCadreAppel c) {
            for (uint32_t n : *static_cast<std::span<const uint32_t>*>(c[1])) {
                TypeRelationMatiereMEF r{};
                b->XiRelationMatiereMEF()->LireArticle(n, r);
                r.EffectifParGroupe = *static_cast<uint32_t*>(c[2]);
                b->XiRelationMatiereMEF()->ModifierArticle(n, r);
            }
        };
    }

    TRemplacantEssai* LiensMEF = nullptr;

    TypeMatiere Matiere(uint32_t ANumero) const {
        TypeMatiere m{};
        Base()->XiMatiere()->LireArticle(ANumero, m);
        return m;
    }
    String LibelleMeta(uint32_t ANumero) const {
        TypeMetaMatiere m{};
        Base()->XiMetaMatiere()->LireArticle(ANumero, m);
        return m.Libelle;
    }
    uint32_t NouvelleDiscipline(const String& ANom) const {
        TypeDiscipline d{};
        Base()->XiDiscipline()->RemplirArticleDefaut(d);
        d.Nom = d.Libelle = ANom;
        return Base()->XiDiscipline()->CreerArticle(d);
    }
    uint32_t NouvelleMatiere(const String& ALibelle, const String& ACode) const {
        TypeMatiere m{};
        Base()->XiMatiere()->RemplirArticleDefaut(m);
        m.Libelle = ALibelle;
        m.Code = ACode;
        return Base()->XiMatiere()->CreerArticle(m);
    }
    // A subject/MEF link of the subject on a MEF of its own.
    uint32_t NouveauLienMEF(uint32_t AMatiere, uint32_t ADiscipline, uint32_t AEffectifParGroupe = 15) const {
        TypeMEF mef{};
        Base()->XiMEF()->RemplirArticleDefaut(mef);
        mef.Code = u"MEF" + String(1, char16_t(u'0' + Base()->XiMEF()->NombreArticles()));
        mef.Libelle = mef.Code;
        const uint32_t n = Base()->XiMEF()->CreerArticle(mef);
        TypeRelationMatiereMEF r{};
        Base()->XiRelationMatiereMEF()->RemplirArticleDefaut(r);
        r.NumeroMatiere = AMatiere;
        r.NumeroMEF = n;
        r.NumeroDiscipline = ADiscipline;
        r.EffectifParGroupe = AEffectifParGroupe;
        return Base()->XiRelationMatiereMEF()->CreerArticle(r);
    }
    TypeRelationMatiereMEF LienMEF(uint32_t ANumero) const {
        TypeRelationMatiereMEF r{};
        Base()->XiRelationMatiereMEF()->LireArticle(ANumero, r);
        return r;
    }
};
