#pragma once
// The links of attached documents to lesson contents and homework items. A document may be
// attached to several elements, to one at most once; an element left without text, title (and
// category) when it loses its last document can go with it.

#include "declarations/lessonbook/ServicesTravailAFaire.h"
#include "services/ServiceBrivel.h"

class TServiceRelationDocumentJointTAF : public TServiceBrivel, public virtual IServiceRelationDocumentJointTAF {
    TLX_CLASS(TServiceRelationDocumentJointTAF, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationDocumentJointTAF)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroDocumentJoint, TypeGenreElementCDT AGenreElementCDT, uint32_t ANumeroElementCDT,
               uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroRelationDocumentJointTAF, TypeRelationDocumentJointTAF& ARelationDocumentJointTAF) override;
    void Supprimer(uint32_t ANumeroRelationDocumentJointTAF, bool ASuppressionElementCDT) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsDocumentJointTAF,
                                       bool ASuppressionElementCDT, TypeOptionOperationTableau AOption) override;
};
