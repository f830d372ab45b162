#pragma once
// This product's letter templates: the family's table, with the folders where the documents
// of the predefined templates are found.

#include "tables/schoollife/TableCP_LettreType.h"

class TXiLettreType : public TXiLettreTypeCP {
    TLX_CLASS(TXiLettreType, TXiLettreTypeCP)
public:
    using TXiLettreTypeCP::TXiLettreTypeCP;

    // The kinds of external file of the templates' documents and of their reference copies.
    static constexpr uint32_t GenreFichierLettresTypes = 2;
    static constexpr uint32_t GenreFichierOriginaux = 11;

    TXiClientServeur_* CreerTableVide() const override { return new TXiLettreType(Entetes(), FichiersExternes()); }
    // The root folders of those kinds; empty without external files or configuration.
    String RepertoireLettresTypes();
    String RepertoireOriginaux();
};
