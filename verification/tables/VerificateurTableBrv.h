#pragma once
// What the school base's table verifiers share: the verifier's rules and correctors are added
// by AjouterVerificateurs, which each class extends (its `_Base` declaring the correctors of
// the table's references, the verifier proper its rules), every time the verifier is
// initialised.

#include "data/verification/VerificateurTable.h"

class TCorrecteurArticle;

#include <functional>
#include <initializer_list>

class TVerificateurTableBrv : public TVerificateurTable {
    TLX_CLASS(TVerificateurTableBrv, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void Initialiser() override;

protected:
    virtual void AjouterVerificateurs() {}
    // A broken reference in one of these fields is set to AValeur (0: no reference).
    void DeclarerModifications(std::initializer_list<const char16_t*> AChamps, uint32_t AValeur = 0);
    // A broken reference in one of these fields is set to the table's default article as it is
    // when the repair is made: the verifier lives as long as the base, whose default article
    // (principal letterhead, establishment, empty subject...) may change or be made again.
    void DeclarerModifications(std::initializer_list<const char16_t*> AChamps,
                               std::function<uint32_t()> AValeur);
    // A broken reference in one of these fields makes the article meaningless: it is deleted.
    void DeclarerSuppressions(std::initializer_list<const char16_t*> AChamps);
    // Raises when the corrector's field is not a reference field of the table.
    void DeclarerCorrecteur(TCorrecteurArticle* ACorrecteur);
};
