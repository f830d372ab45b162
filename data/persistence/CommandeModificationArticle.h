#pragma once
// The command of an article created, modified or deleted in a net table. Its content in a CMD
// section, after the common content:
//
//     Integer kind (0 creation, 1 modification, 2 deletion)
//     int32 N, then N bytes written by a formatter of their own (the outer one's encoding):
//         Cardinal persistent identifier | Integer size of the stored record type |
//         the stored record, as the net table writes it
//
// A command read keeps those bytes and decodes them on first use, through its net table.

#include "data/persistence/CommandeModification.h"

#include <memory>
#include <optional>

class TConteneurParametre;
class TEncoding;
class TMemoryStream;
class TNetXi;

// One article of a net table: its persistent identifier and its stored record.
class TArticleNetXiSerialise : public TObjetSerialisable, public virtual IFSFichierCommandes {
    TLX_CLASS(TArticleNetXiSerialise, TObjetSerialisable)
    TLX_INTERFACES(IFSFichierCommandes)
public:
    explicit TArticleNetXiSerialise(bool AvecComptageReferences = false);
    // An empty article of the net table, to be read into.
    explicit TArticleNetXiSerialise(TNetXi* ANetTable);
    // The article of that number, its stored record prepared by the net table. With
    // AConteneurPrete the container is the one the net table lends to commands, given back at
    // the article's end: the article must not outlive the net table.
    TArticleNetXiSerialise(TNetXi* ANetTable, uint32_t ANumero, bool AConteneurPrete = false);
    ~TArticleNetXiSerialise() override;

    // Ident, record size, stored record; in the complete mode (TFSComplet itself) a version
    // Byte 0 first.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // The size read is not checked.
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    uint32_t Ident() const { return FIdent; }
    // The stored record's container; null without a net table.
    TConteneurParametre* Conteneur() const { return FConteneur.get(); }
    TNetXi* NetTable() const { return FNetTable; }

private:
    TNetXi* FNetTable = nullptr;
    std::unique_ptr<TConteneurParametre> FConteneur;
    uint32_t FIdent = 0;
    bool FConteneurPrete = false;
};

class TCommandeModificationArticle : public TCommandeModification {
    TLX_CLASS(TCommandeModificationArticle, TCommandeModification)
public:
    explicit TCommandeModificationArticle(bool AvecComptageReferences = false);
    // Both actions; the article is prepared at once. With AConteneurPrete its stored record
    // lies in the container the net table lends to commands (TArticleNetXiSerialise): the
    // command must not outlive the net table, as one serialised at once and dropped.
    TCommandeModificationArticle(TNetXi* ANetTable, uint32_t ANumero, int32_t AGenre,
                                 bool AConteneurPrete = false);
    ~TCommandeModificationArticle() override;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // "MA" {51FE3DCF-49BA-482C-843B-55AB0950D83A}.
    static ComPtr<IMetaInfo> GetMetaInfoAlias(TClasseCommandeModification Self);

    int32_t GetGenre();
    // 0, and no stored record, when the command's block is no net table.
    uint32_t GetIdent();
    TConteneurParametre* GetArticleStocke();
    TNetXi* NetTable() const;

private:
    // The article of a command read, decoded from its bytes on first use.
    void Decoder();

    uint8_t FGenre = 0; // 7 bits
    // In the command itself: one is made for every change journaled.
    std::optional<TArticleNetXiSerialise> FArticle;
    std::unique_ptr<TMemoryStream> FFlux;
    TEncoding* FEncodage = nullptr;
};
