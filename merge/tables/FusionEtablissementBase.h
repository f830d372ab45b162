#pragma once
// The establishments the base manages, placed by the establishment number (RNE) of their
// directory entry rather than by number. The conformity test compares the two bases' numbers
// and either refuses the merge or records which side's number is kept:
//
//     destination numbers   source numbers   run
//     one, empty            one, filled      cfEtablissementSource: the destination's principal
//                                            is re-pointed to the entry of the source's number
//     one, filled           one, empty       cfEtablissementDestination: the source's principal
//                                            takes the destination's number
//     several               one, empty       cfChoixEtablissement: it takes the chosen number
//     one, empty            several          refused (the destination's number must be known)
//
// Before the directory of establishments is merged the chosen context aligns the principal
// establishments; then a source establishment meets the destination's of the same number, or
// comes in as secondary.
// The certificate and its password travel as the enciphered bytes they are.

#include "merge/FusionBases.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"

#include <set>

class TBaseXiBrv;
struct TypeParametreTlxFusion;

class TFusionEtablissementBase : public TFusionTable<TypeEtablissementBase, TXiEtablissementBase> {
public:
    explicit TFusionEtablissementBase(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void PreparerFusion(ComPtr<IErreur>& AErreur) override;
    void TesterConformite(ComPtr<IErreur>& AErreur) override;
    // Never an error: an establishment neither found by number nor created is not merged.
    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeEtablissementBase& AArticle,
                              ComPtr<IErreur>& AErreur) override;

    // Whether the two bases' establishments can meet, with the context it chooses added to the
    // run's record. A refusal gives AErreur and its two-line message: to AMessage when given,
    // otherwise shown to the user.
    void AnalyseFaisabiliteFusionEtablissements(TypeParametreTlxFusion* AParametres, String* AMessage,
                                                ComPtr<IErreur>& AErreur);

    // The source's principal given the number its context keeps (the destination's, or the one
    // chosen), in the source base. The run does it before the directory of establishments is
    // merged, so that the source's entry meets the destination's there instead of coming in as
    // one more establishment without a number; the table's pass does it again (nothing changes).
    void AlignerPrincipalSource();

private:
    TBaseXiBrv* BaseSrc() const;
    TBaseXiBrv* BaseDest() const;
    TypeParametreTlxFusion* ParametreTlx() const;
    // The distinct numbers of a base's establishments, the empty one counting as a value.
    static std::set<String> NumerosRNE(TBaseXiBrv* ABase);
    // The source's principal takes the number R, in the source base.
    void DonnerRNEAuPrincipalSource(const String& R);
};
