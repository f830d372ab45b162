#pragma once
// Pupils' memberships of classes, groups and class parts over dates. A membership the
// destination already has for the resource and the pupil is met; a new one is written through
// the destination's pupil-resource service, which keeps the pupil's other memberships in
// order, after its checks: a pupil who already belongs to a class over the dates is not put in
// another, and a class part must accept the pupil. A membership the checks or the service
// refuse is an article error of the run naming the pupil, the resource, the dates and why.
// Group memberships are never written here (the service writes them with the parts). In a
// period merge, memberships of a class part whose pupils change during the year are cut to the
// period's dates, and left out outside it (outside what the run merges: no error).

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

class TFusionRelationRessourceEleve
    : public TFusionTable<TypeRelationRessourceEleve, TXiRelationRessourceEleve> {
public:
    explicit TFusionRelationRessourceEleve(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationRessourceEleve& AArticle,
                              ComPtr<IErreur>& AErreur) override;

private:
    // The destination's membership of the resource and the pupil that stands for ARelation
    // (the first by end date; for a part of changing pupils, one that has begun by its start);
    // 0 when none.
    uint32_t ChercherExistante(const TypeRelationRessourceEleve& ARelation, bool AGaev);
    // The destination's checks before a new membership is written: why they refuse it, empty
    // when they accept it.
    String Refus(const TypeRelationRessourceEleve& ARelation, bool AGaev);
    // Writes the membership through the service: the service's refusal, empty when written.
    String Ecrire(const TypeRelationRessourceEleve& ARelation);
    // "l'inscription de <pupil> à <resource> du <date> au <date>", in the destination's names.
    String Description(const TypeRelationRessourceEleve& ARelation);
};

namespace fusion_relation_ressource_eleve {
inline constexpr const char16_t* RS_Inscription = u"l'inscription de %s à %s du %s au %s";
inline constexpr const char16_t* RS_Classe = u"la classe %s";
inline constexpr const char16_t* RS_Partie = u"la partie %s";
inline constexpr const char16_t* RS_DejaDansUneClasse = u"l'élève est déjà dans la classe %s sur ces dates";
inline constexpr const char16_t* RS_DatesIncoherentes = u"les dates ne sont pas celles de l'élève dans la classe";
inline constexpr const char16_t* RS_PartieDUneAutreClasse = u"la partie n'est pas de la classe de l'élève";
inline constexpr const char16_t* RS_SansClasse = u"l'élève n'est dans aucune classe sur ces dates";
inline constexpr const char16_t* RS_PresenceIncomplete =
    u"l'élève n'est pas dans la classe de la partie sur toutes ces dates";
inline constexpr const char16_t* RS_AutrePartie = u"l'élève est déjà dans une autre partie de la partition";
} // namespace fusion_relation_ressource_eleve
