#pragma once
// The resources of a course as clients change them: the precisions of a link (subject,
// alternation, weighting, group name), the subject of a teacher in a course, and the weeks of a
// link with their checks (closed weeks, co-teaching, multiplicity, overlaps on added weeks, a
// father or child keeping its potential weeks) and cascades (the children's links, a group's
// components, the groups made of a class or class part). A refused week change answers its
// refusal codes and leaves the base as it was. Every write goes through the course access path.

#include "declarations/family/ServiceRessourceCoursDirect.h"
#include "services/courses/ServiceAccesCoursDirect.h"

#include <vector>

class TServiceRessourceCoursDirect : public TServiceAccesCoursDirect, public virtual IServiceRessourceCoursDirect {
    TLX_CLASS(TServiceRessourceCoursDirect, TServiceAccesCoursDirect)
    TLX_INTERFACES(IServiceRessourceCoursDirect)
public:
    using TServiceAccesCoursDirect::TServiceAccesCoursDirect;
    void DeclarerProxies() override;

    void ModifierPrecisionDeRelation(uint32_t ANumeroRelationCoursRessource, const TypePrecisionsRelation& APrecisions,
                                     uint32_t ANumeroMatiere, uint32_t ANumeroAlternance, uint32_t ANumeroPonderation,
                                     const String& ANomGroupe) override;
    TypeRefusMultiple ModifierRessources(std::span<const uint32_t> AListeCours, TypeGenreRessource AGenreRessources,
                                         const TCardinalDynArray& ARessourcesRemplacees,
                                         const TCardinalDynArray& ARessourcesRemplacantes,
                                         const TypeDomaineHebdomadaire& ADomaine,
                                         const TypeOptionsModifRessource& AOptions) override;
    void AppliquerSubstitutionRessources(TSubstitutionRessources* ASubst) override;
    TypeRefus DifferencierGaev(uint32_t ANoCours, uint32_t ANoGroupeRemplace, uint32_t& ANoGroupeRemplacant,
                               const String& ANouveauNom, const TypeDomaine& ADomaine,
                               bool AGroupeCreeDansTLX) override;
    // The refusal codes; none when the link has the weeks. Replacing resources are not added
    // here (the caller adds them) but count in the co-teaching and multiplicity checks.
    TypeRefus SetDomaineRelationCoursRessource(uint32_t ARelation, const TypeDomaineHebdomadaire& ADomaine,
                                               TypeGenreRessource AGenreRessourcesRemplacantes,
                                               std::span<const uint32_t> ANumerosRessourcesRemplacantes,
                                               const TypeOptionsModifRessource& AOptions) override;
    void ModifierMatiereProfDansCours(uint32_t ACours, uint32_t AProf, uint32_t AMatiere) override;

    // The link takes the weeks; raises ETransmetteurRefus with the first refusal met. The
    // children whose link followed are added to AFilsSuivis.
    void AppliquerDomaineRelation(uint32_t ARelation, const TypeDomaine& ASemaines,
                                  std::span<const uint32_t> ARemplacants, const TypeOptionsModifRessource& AOptions,
                                  std::vector<uint32_t>& AFilsSuivis);
    void RetirerProfDuPere(uint32_t ARelation, const TypeRelationCoursRessource& ALien,
                           const TypeOptionsModifRessource& AOptions);

    // Takes the resource out of every course before it is deleted: each of its links still
    // there loses all its weeks through the resources-of-courses service of the base's list.
    // Raises TResultatBaseModificationElementImpossible when a link refuses.
    static void RetirerRessourceDeSesCours(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ARessource);

private:
    bool CoEnseignementRespecte(const TypeRelationCoursRessource& ALien, const TypeDomaine& AEnleve,
                                size_t ARemplacants);
    bool MultipliciteRespectee(uint32_t ARelation, const TypeRelationCoursRessource& ALien, const TypeCours& ACours,
                               const TypeOptionsModifRessource& AOptions, size_t ARemplacants, const TypeDomaine& AAjoute,
                               const TypeDomaine& AEnleve);
    bool SansGenantsSurSemainesAjoutees(uint32_t ACours, const TypeDomaine& AAjoute);
    void PropagerDomaineAuxFils(const TypeRelationCoursRessource& ALien, const TypeDomaine& ADomaine,
                                std::span<const uint32_t> ARemplacants, const TypeOptionsModifRessource& AOptions,
                                std::vector<uint32_t>& AFilsSuivis);
    void ReporterSurComposantesDuGroupe(const TypeRelationCoursRessource& ALien, const TypeDomaine& ADomaine);
    void ReporterSurGroupesDeLaRessource(const TypeRelationCoursRessource& ALien, const TypeDomaine& ADomaine);
};
