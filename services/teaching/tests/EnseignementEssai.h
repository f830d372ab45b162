#pragma once
// A school base with the structure and course fixture (classes, parts, courses placed on weeks)
// and the class-link services over it, with small helpers making subjects and study codes.

#include "services/structure/tests/StructureEssai.h"
#include "services/teaching/ServicesRelationsClasse.h"
#include "services/teaching/ServicesSurSousMatieres.h"
#include "tables/references/TableBrv_Famille.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/references/TableBrv_SousFamille.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/TableBrv_SousMatiere.h"
#include "tables/timetable/TableBrv_SurMatiere.h"
#include "tables/marks/TableBrv_RelationClasseMatiere.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationClasseMEF.h"

struct TBaseEnseignementEssai : TBaseStructureEssai {
    TBaseEnseignementEssai() {
        TServiceInvocable::Creer<TServiceRelationClasseMatiere>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationClasseMEF>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceSousFamille>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceSousMatiere>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceSurMatiere>(Liste.get(), Base());
    }
    // The family links' service stood in: its array deletion deletes the rows, or refuses whole
    // when one of them is RelationRefusee.
    void RemplacerRelationsFamille() {
        auto* b = Base();
        TRemplacantEssai& liens = Remplacer<IServiceRelationFamille>();
        liens.Actions[IServiceRelationFamille::kNumero_SupprimerTableau] = [b, this](TCadreAppel c) {
            const auto& numeros = *static_cast<std::span<const uint32_t>*>(c[1]);
            for (uint32_t l : numeros)
                if (l == RelationRefusee) throw EExceptionSerialisable(u"Suppression impossible");
            for (uint32_t l : numeros) b->XiRelationFamille()->Supprimer(l);
        };
    }
    uint32_t RelationRefusee = 0;

    uint32_t NouvelleFamille(const String& ANom) {
        TypeFamille f{};
        Base()->XiFamille()->RemplirArticleDefaut(f);
        f.Nom = ANom;
        f.GenresFamille = TypeGenresFamille{FAM_Classe};
        return Base()->XiFamille()->CreerArticle(f);
    }
    uint32_t LienFamille(uint32_t AFamille, uint32_t ASousFamille, uint32_t AClasse) {
        TypeRelationFamille r{};
        Base()->XiRelationFamille()->RemplirArticleDefaut(r);
        r.NumeroFamille = AFamille;
        r.NumeroSousFamille = ASousFamille;
        r.NumeroElement = AClasse;
        r.GenreFamilleElement = FAM_Classe;
        return Base()->XiRelationFamille()->CreerArticle(r);
    }
    // A teaching service of that subject (or sub-subject) for the class, under the super-subject.
    uint32_t NouveauServiceEnseignement(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse,
                                        uint32_t ASurMatiere) {
        TypeService s{};
        Base()->XiService()->RemplirArticleDefaut(s);
        s.Ident = Base()->XiService()->ProchainIdent();
        s.GenreService = AGenre;
        s.NumeroMatiere = AMatiere;
        s.NumeroClasse = AClasse;
        s.NumeroSurMatiere = ASurMatiere;
        return Base()->XiService()->CreerArticleSansControle(s);
    }

    uint32_t NouvelleMatiere(const String& ALibelle) {
        TypeMatiere m{};
        Base()->XiMatiere()->RemplirArticleDefaut(m);
        m.Libelle = ALibelle;
        m.Code = ALibelle;
        return Base()->XiMatiere()->CreerArticle(m);
    }
    uint32_t NouveauMEF(const String& ACode) {
        TypeMEF m{};
        Base()->XiMEF()->RemplirArticleDefaut(m);
        m.Code = ACode;
        m.Libelle = ACode;
        return Base()->XiMEF()->CreerArticle(m);
    }
    // A placed course on weeks 1 to 10 of that subject, given to the resource.
    uint32_t CoursDeMatiere(uint32_t AMatiere, uint32_t ARessource, TypeGenreRessource AGenre,
                            TypeStatutCours AStatut = EnseignementNormal) {
        const uint32_t c = NouveauCoursPlace(Semaines(1, 10), AStatut);
        TypeCours cours = Cours(c);
        cours.NumeroMatiere = AMatiere;
        Base()->XiCours()->ModifierArticle(c, cours);
        Lier(c, ARessource, AGenre, Semaines(1, 10));
        return c;
    }
    uint32_t LienMatiere(uint32_t AClasse, uint32_t AMatiere) {
        return Base()->XiRelationClasseMatiere()->LienClasseMatiere(AClasse, AMatiere);
    }
    uint32_t Poids(uint32_t ALien) const {
        return Base()->XiRelationClasseMatiere()->GetArticleExistant(ALien)->Contenu().Poids;
    }
};
