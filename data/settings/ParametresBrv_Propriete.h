#pragma once
// The properties of a base ("PROP"): the date of its last modification, of its last SMS update,
// of its declaration to the data-protection authority and of that declaration's receipt, the
// pair of identifiers of the base, the name of its file, and its identity card (the XML text
// that lists what the base holds; host/CarteIdentiteBrv.h).
//
// The date of the last modification and the card are set each time the base file is written,
// by the file's writer; the card is built by the layer that knows the school base's tables,
// through the generator it installs (DefinirGenerateurCarteIdentite).

#include "data/settings/ParametresBrv.h"

class TBaseXi;

class TParametresPropriete : public TParametresBrv {
    TLX_CLASS(TParametresPropriete, TParametresBrv)
public:
    // The operations of the properties' service, in its method order.
    enum : uint32_t {
        opDateDerniereModification = 0,
        opDateDerniereMAJSMS = 1,
        opDateCNIL = 2,
        opDateReceptCNIL = 3,
    };
    static constexpr const char16_t* cEtiquette = u"PROP";

    struct TValeurs {
        TDateTime DateDerniereModification;
        TDateTime DateDerniereMAJSMS;
        TDateTime DateCNIL;
        TDateTime DateReceptCNIL;
        String Identificateur1;
        String Identificateur2;
        String NomFichier;
        String CarteIdentite;
        bool operator==(const TValeurs&) const = default;
    };

    String Etiquette() const override { return cEtiquette; }
    bool MemesValeurs(const TParametresBrv& AAutre) const override;
    void InitialiserValeurs() override;
    void AppliquerModification(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

    const TValeurs& Valeurs() const { return F; }
    void ModifierDateDerniereModification(TDateTime ADate);
    void ModifierDateDerniereMAJSMS(TDateTime ADate);
    void ModifierDateCNIL(TDateTime ADate);
    void ModifierDateReceptCNIL(TDateTime ADate);
    // The values as the base file holds them, set without publishing.
    void DefinirValeurs(const TValeurs& AValeurs) { F = AValeurs; }
    // Keeps a new card text when it differs from the one held, backing the block up first.
    void SetCarteIdentite(const String& ATexte);

    // What the file's writer does before writing the block: the date of the last modification
    // becomes now (0 when ASansDateEcriture), and the card is built anew for the base, naming
    // ANomBaseOrigine as its base of origin. Nothing is published: these values describe the
    // file being written.
    void PreparerEcriture(TBaseXi* ABase, const String& ANomBaseOrigine, bool ASansDateEcriture);

    // Builds the card text of a base; installed by the layer that knows the base's tables.
    using TGenerateurCarteIdentite = String (*)(TBaseXi* ABase, const String& ANomBaseOrigine,
                                                bool ASansDateEcriture);
    static void DefinirGenerateurCarteIdentite(TGenerateurCarteIdentite AGenerateur);

private:
    TValeurs F;
};
