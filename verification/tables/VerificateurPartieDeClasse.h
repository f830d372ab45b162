#pragma once
// The verifier of the class parts: the class of their partition, a named part never of the
// default class, a coherent generation, the mandatory links that parts of GAEV partitions and
// parts sharing pupils need, and no part generated for the marks product left without pupils.
// Its corrections go through the class-part services.

#include "verification/tables/VerificateurTableBrv.h"

#include <vector>

// Resets a part's generation (GAPAucun, value 0) by writing the record back to the table.
class TCorrecteurValeurGenerationDePartieDeClasse : public TCorrecteurArticle {
    TLX_CLASS(TCorrecteurValeurGenerationDePartieDeClasse, TCorrecteurArticle)
public:
    TCorrecteurValeurGenerationDePartieDeClasse() : TCorrecteurArticle(u"ValeurGeneration") {}
    // "Modification article effectuée (Table %s ArticleNumero %d)", or "Modification article
    // impossible ..." when anything fails; never raises.
    void Corriger(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) override;
};

// The reference correctors of the parts' fields.
class TVerificateurPartieDeClasse_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurPartieDeClasse_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;
    void AjouterVerificateurs() override;
};

class TVerificateurPartieDeClasse : public TVerificateurPartieDeClasse_Base {
    TLX_CLASS(TVerificateurPartieDeClasse, TVerificateurPartieDeClasse_Base)
public:
    using TVerificateurPartieDeClasse_Base::TVerificateurPartieDeClasse_Base;
    void AjouterVerificateurs() override;

    // Each runs one rule alone, with correction, on the base's parts. APartiesConcernees, when
    // given, receives the number of every part found missing mandatory links.
    static void VerifierLiensSiEleveCommunEntreParties(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere,
                                                       std::vector<uint32_t>* APartiesConcernees);
    static void VerifierPartiesGenereesPourVA(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
};
