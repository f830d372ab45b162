#include "ui/controls/ExportListe.h"

#include "ui/controls/CanevasListe.h"
#include "ui/controls/VclListe.h"

namespace {

bool AGuillemeter(const QString& ATexte, QChar ADelimiteur) {
    for (QChar c : ATexte)
        if (c == ADelimiteur || c == u'"' || (c.unicode() >= 1 && c.unicode() <= 32)) return true;
    return false;
}

} // namespace

QString TexteDelimite(const QStringList& ATextes, QChar ADelimiteur) {
    if (ATextes.size() == 1 && ATextes[0].isEmpty()) return QStringLiteral("\"\"");
    QString ligne;
    for (int i = 0; i < ATextes.size(); ++i) {
        if (i) ligne += ADelimiteur;
        const QString& t = ATextes[i];
        if (AGuillemeter(t, ADelimiteur))
            ligne += u'"' + QString(t).replace(u'"', QStringLiteral("\"\"")) + u'"';
        else
            ligne += t;
    }
    return ligne;
}

IConvertisseurImageTexte*& FournisseurTexteRemplacementGlobal() {
    static IConvertisseurImageTexte* fournisseur = nullptr;
    return fournisseur;
}

void ExporterListeEnTexte(TTlxCustomAbstractList& AListe, QChar ADelimiteur, QObject* ASender, QStringList& ALignes,
                          QStringList* ANomsColonnes, int& ANombreColonnes, const TSurAccederHintEvent& ASurAccederHint,
                          IConvertisseurImageTexte* AConvertisseur) {
    ALignes.clear();
    ANombreColonnes = AListe.ColCount();
    const TListCoord hautGauche = AListe.HautGauche();
    TCanevasListe* ancien = AListe.GetCanvasDessin();
    TCanvasExportCSV canvas;
    canvas.Police = AListe.font();
    AListe.SetCanvasDessin(&canvas);
    AListe.PlacerHautGauche({AListe.FixedCols(), AListe.FixedRows()});
    bool debute = false;
    const auto remettre = [&] {
        AListe.SetCanvasDessin(ancien);
        AListe.PlacerHautGauche(hautGauche);
    };
    try {
        InfosDessin info;
        AListe.CalculerInfosDessinXY(info, 0x3FFFFFFF, 0x3FFFFFFF);
        const int32_t fixes = AListe.FixedRows();
        const bool creation = AListe.TlxOptions().Contains(AvecCreation);
        int y = 0;
        for (int32_t r = 0; r < AListe.RowCount() && y < info.LimiteGrilleV; ++r) {
            const int h = AListe.GetRowHeights(r);
            if (fixes == 0 || r >= fixes) AListe.DebuterParcours(debute, {0, r});
            QStringList cellules;
            int x = 0;
            for (int32_t c = 0; c < AListe.ColCount() && x < info.LimiteGrilleH; ++c) {
                const int w = AListe.GetColWidths(c);
                QRect rect(x, y, w, h);
                canvas.ViderInfos();
                AListe.DessinerUneCellule(c, r, rect, {});
                QString texte = canvas.GetTexte();
                if (texte.isEmpty() && canvas.Graphic() && r >= fixes) {
                    QString nomColonne;
                    int largeurSup = 0;
                    if (ASurAccederHint) texte = ASurAccederHint(ASender, c + 1, r - fixes + 1, nomColonne, largeurSup);
                    if (texte.isEmpty() && AConvertisseur) AConvertisseur->TexteImage(*canvas.Graphic(), texte);
                    if (texte.isEmpty() && ANomsColonnes && !nomColonne.isEmpty() && !ANomsColonnes->contains(nomColonne))
                        ANomsColonnes->append(nomColonne);
                }
                cellules << texte;
                x += w + info.LargeurLigneH;
            }
            if (!(creation && r == fixes - 1)) ALignes << TexteDelimite(cellules, ADelimiteur);
            y += h + info.LargeurLigneV;
        }
        AListe.TerminerParcours(debute);
    } catch (...) {
        remettre();
        throw;
    }
    remettre();
}
