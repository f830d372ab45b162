#pragma once
// The command of a change of base parameters, on the parameters block ("PARAMBASE"). Its
// content in a CMD section, after the common content:
//
//     String text | Integer value | Integer N |
//     N times: String name, then the parameter as an object in the TFSElements mode (its
//              class identity, then its value alone)
//
// What the text and the value mean is the base-parameter code's; parameters are written in
// the order they were given.

#include "data/persistence/CommandeModification.h"
#include "foundation/serialisation/DictionnaireParametres.h"

#include <span>
#include <vector>

class TCommandeModificationParametreBase : public TCommandeModification {
    TLX_CLASS(TCommandeModificationParametreBase, TCommandeModification)
public:
    explicit TCommandeModificationParametreBase(bool AvecComptageReferences = false);
    // Both actions. Each parameter is kept under its own name (a later one replaces an earlier
    // one of the same name).
    TCommandeModificationParametreBase(TCustomNetDonnee* AParametres,
                                       std::span<const ComPtr<ICustomParametre>> AListeParametres,
                                       const String& ATexte, int32_t AValeur);

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // Each parameter is re-created by its class identity and named with the name read before
    // it; the count is checked against the bytes that remain.
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // "MP" {D3580BD0-AD6B-4EFC-9406-D80C72135C16}.
    static ComPtr<IMetaInfo> GetMetaInfoAlias(TClasseCommandeModification Self);

    const String& Texte() const { return FTexte; }
    int32_t Valeur() const { return FValeur; }
    TDictionnaireParametres& Parametres() { return FParametres; }
    // In the order given or read.
    const std::vector<ComPtr<ICustomParametre>>& ListeParametres() const { return FListe; }

private:
    void Ajouter(ComPtr<ICustomParametre> AParametre);

    String FTexte;
    int32_t FValeur = 0;
    std::vector<ComPtr<ICustomParametre>> FListe;
    TDictionnaireParametres FParametres;
};
