import QtQuick

// A position on a line or a crossing. Columns count half cells from the zero's edge, and rows count half
// cells from the middle of the top numbers; row 5 is the lower edge.
Position {
    property int column
    property int row

    width: column % 2 ? board.cellWidth - board.lineReach : board.lineReach
    height: row % 2 ? board.lineReach : board.cellHeight - board.lineReach
    x: board.blockX + (column * board.cellWidth - width) / 2
    y: board.blockY + ((row + 1) * board.cellHeight - height) / 2
    covers: Qt.rect(board.blockX + Math.floor((column - 1) / 2) * board.cellWidth,
                    board.blockY + (row === 5 ? 0 : Math.floor(row / 2)) * board.cellHeight,
                    (2 - column % 2) * board.cellWidth, (row === 5 ? 3 : 1 + row % 2) * board.cellHeight)
}
