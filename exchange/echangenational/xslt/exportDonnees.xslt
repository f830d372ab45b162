<?xml version="1.0" encoding="UTF-8"?>
<!-- The data page of a document written for the national system: each division and group with its
     services, their teachers and courses; with an associated import document, the subjects and
     teachers are named from it. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>
  <xsl:param name="nomDocumentImportAssocie"/>
  <!-- The associated document is read only when one is given (document('') would be this file). -->
  <xsl:variable name="avecImport" select="$nomDocumentImportAssocie != ''"/>
  <xsl:template match="/TLX_STS">
    <html>
      <head><meta charset="UTF-8"/><title>Export vers STSWEB - données</title></head>
      <body>
        <xsl:for-each select="DONNEES/STRUCTURE/DIVISIONS/DIVISION">
          <h2 id="division-{@CODE}">Division <xsl:value-of select="@CODE"/></h2>
          <xsl:apply-templates select="SERVICES"/>
        </xsl:for-each>
        <xsl:for-each select="DONNEES/STRUCTURE/GROUPES/GROUPE">
          <h2 id="groupe-{@CODE}">Groupe <xsl:value-of select="@CODE"/> - <xsl:value-of select="LIBELLE_LONG"/></h2>
          <xsl:apply-templates select="SERVICES"/>
        </xsl:for-each>
      </body>
    </html>
  </xsl:template>
  <xsl:template match="SERVICES">
    <table border="1">
      <tr><th>Matière</th><th>Modalité</th><th>Heures</th><th>Enseignants</th></tr>
      <xsl:for-each select="SERVICE">
        <xsl:variable name="code" select="@CODE_MATIERE"/>
        <tr>
          <td><xsl:value-of select="$code"/>
            <xsl:if test="$avecImport"> - <xsl:value-of select="document($nomDocumentImportAssocie)/STS_TLX/NOMENCLATURES/MATIERES/MATIERE[@CODE = $code]/LIBELLE_LONG"/></xsl:if></td>
          <td><xsl:value-of select="@CODE_MOD_COURS"/></td>
          <td><xsl:value-of select="HEURES_STRUCTURE"/></td>
          <td>
            <xsl:for-each select="ENSEIGNANTS/ENSEIGNANT">
              <xsl:variable name="id" select="@ID"/>
              <xsl:value-of select="$id"/>
              <xsl:if test="$avecImport"><xsl:value-of select="concat(' ', document($nomDocumentImportAssocie)/STS_TLX/DONNEES/INDIVIDUS/INDIVIDU[@ID = $id]/NOM_USAGE)"/></xsl:if>
              (<xsl:value-of select="HEURES_AGENT"/> h, <xsl:value-of select="count(COURS_RATTACHES/COURS)"/> cours)
            </xsl:for-each>
          </td>
        </tr>
      </xsl:for-each>
    </table>
  </xsl:template>
</xsl:stylesheet>
